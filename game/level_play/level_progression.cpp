#include "game/level_play/level_progression.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/store/preference_store.hpp"
#include "game/content/game_content.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/player_data/preferences.hpp"

namespace sky {

const ModeTable& LevelProgression::modes() { return GameContent::levels().modes(); }

bool LevelProgression::level_open(const PreferenceStore& store, int level) {
  const int count = modes().level_count();
  if (level < 1 || level > count) {
    const std::string n = std::to_string(level);
    Log::once("level_open " + n, "level " + n + " is not a level of the campaign (1 to " + std::to_string(count) +
                                     "): it stays closed");
    return false;
  }
  // The mode list writes the first levels' flags when it first opens, but the home's level
  // picker and the way back from a level reach the lists before that; the first level of a
  // mode is open all the same.
  if (modes().is_first_level(level)) return true;
  const std::string key = level_key(level);
  const int flag = store.get_int(key, 0);
  if (flag != 0 && flag != 1) {
    const std::string value = std::to_string(flag);
    Log::once("level flag " + key + "=" + value, "level flag \"" + key + "\" holds " + value +
                                                     ", not 0 or 1: level " + key + " stays closed");
  }
  return flag == 1;
}

bool LevelProgression::mode_open(const PreferenceStore& store, int index) {
  const ModeRecord* m = modes().at(index);
  return m && (m->open_from_start() || store.get_int(m->unlockKey) == 1);
}

int LevelProgression::mode_offset(const PreferenceStore& store) {
  const int mode = keys::mode.get(store);
  if (modes().index_of_offset(mode) >= 0) return mode;
  const std::string value = std::to_string(mode);
  std::string offsets;
  for (const ModeRecord& m : modes().modes()) offsets += (offsets.empty() ? "" : ", ") + std::to_string(m.offset());
  Log::once("mode offset " + value,
            "stored mode " + value + " is not a mode's level offset (" + offsets + "): reading the first mode");
  return 0;
}

const ModeRecord& LevelProgression::current_mode(const PreferenceStore& store) {
  static const ModeRecord kNone;
  const ModeRecord* m = modes().mode_of_offset(mode_offset(store));
  return m ? *m : kNone;
}

int LevelProgression::open_levels_in_mode(const PreferenceStore& store, int offset) {
  const ModeRecord* m = modes().mode_of_offset(offset);
  int open = 0;
  for (int n = 1; m && n <= m->levelCount; ++n) open += level_open(store, offset + n) ? 1 : 0;
  return open;
}

int LevelProgression::wins_to_open(const PreferenceStore& store, int level) {
  const ModeRecord* mode = modes().mode_of_level(level);
  if (!mode || level_open(store, level)) return 0;
  int closed = 0;
  for (int n = mode->firstLevel; n <= level; ++n) closed += level_open(store, n) ? 0 : 1;
  return closed;
}

int LevelProgression::level_opening_mode(int mode) {
  const ModeRecord* m = modes().at(mode);
  return m && m->openedByWin ? m->openedByWin->level : 0;
}

void LevelProgression::stage1(PreferenceStore& store, int wonLevel) { store.set_int(level_key(wonLevel), 1); }

bool LevelProgression::stage2(PreferenceStore& store, int wonLevel, int levelCount) {
  const int m = mode_offset(store);
  const ModeRecord& mode = current_mode(store);
  // The first locked level of the selected mode opens, whichever level was won; with all its
  // levels open that is the mode's first level again.
  int first_locked = 0;
  for (int i = 0; i < mode.levelCount; ++i) {
    if (!level_open(store, m + i + 1)) {
      first_locked = i;
      break;
    }
  }
  // A won level far enough into the current mode opens the modes that wait for it (the second
  // mode after level 5 of the first, the third after level 6 of the second).
  const int current = modes().index_of_offset(m);
  for (const ModeRecord& other : modes().modes())
    if (other.openedByWin && other.openedByWin->mode == current && wonLevel >= other.openedByWin->level)
      store.set_int(other.unlockKey, 1);
  store.set_int(level_key(m + first_locked + 1), 1);

  bool even_reward_counter = false;
  const int unlock = Preferences::Instance()->LevelUnlock();
  if (wonLevel == unlock && unlock < levelCount) {
    Preferences::Instance()->setLevelUnlock(unlock + 1);
    keys::NewLevelsCounter.add(store, 1);
    const int counter = keys::RewardPlaneCounter.add(store, 1);
    even_reward_counter = counter % 2 == 0;
  }
  // After the last level the next-level button leads to level 12.
  if (wonLevel >= levelCount) Preferences::Instance()->setLevel(11);
  if (wonLevel == 2) {
    keys::level2.set(store, 1);
    keys::Once_everything.set(store, 1);
  }
  keys::completeTutDone.set(store, 1);
  // A won level ends the first-level tutorial too. Fire on level 1 is its usual end, but a player
  // can bring the scouts down with the gun alone before the tutorial asks for a missile; without
  // this every later level of the first mode would start the tutorial again, swap in the
  // tutorial aircraft and keep the pause and camera buttons dead.
  keys::levelNo1Tut.set(store, 1);
  return even_reward_counter;
}

void LevelProgression::next_level_step(PreferenceStore& store, int levelCount) {
  const int level = Preferences::Instance()->Level();
  if (level >= levelCount) return;
  Preferences::Instance()->setLevel(level + 1);
  const int next = level + 1;
  // Reaching a later level of a mode that records it ("level10" .. "level16" in the second).
  if (modes().records_next_level(next)) store.set_int(next_level_key(next), 1);
}

}  // namespace sky
