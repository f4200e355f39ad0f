#include "game/level_play/level_progression.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/store/preference_store.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/player_data/preferences.hpp"

namespace sky {

bool LevelProgression::level_open(const PreferenceStore& store, int level) {
  if (level < 1 || level > kLevelCount) {
    const std::string n = std::to_string(level);
    Log::once("level_open " + n, "level " + n + " is not a level of the campaign (1 to " + std::to_string(kLevelCount) +
                                     "): it stays closed");
    return false;
  }
  // The mode list writes the first levels' flags when it first opens, but the home's level
  // picker and the way back from a level reach the lists before that; the first level of a
  // mode is open all the same.
  if ((level - 1) % kLevelsPerMode == 0) return true;
  const std::string key = level_key(level);
  const int flag = store.get_int(key, 0);
  if (flag != 0 && flag != 1) {
    const std::string value = std::to_string(flag);
    Log::once("level flag " + key + "=" + value, "level flag \"" + key + "\" holds " + value +
                                                     ", not 0 or 1: level " + key + " stays closed");
  }
  return flag == 1;
}

int LevelProgression::mode_offset(const PreferenceStore& store) {
  const int mode = keys::mode.get(store);
  if (mode == 0 || mode == kLevelsPerMode || mode == 2 * kLevelsPerMode) return mode;
  const std::string value = std::to_string(mode);
  Log::once("mode offset " + value,
            "stored mode " + value + " is not a mode's level offset (0, 8 or 16): reading the first mode");
  return 0;
}

int LevelProgression::open_levels_in_mode(const PreferenceStore& store, int offset) {
  int open = 0;
  for (int n = 1; n <= kLevelsPerMode; ++n) open += level_open(store, offset + n) ? 1 : 0;
  return open;
}

int LevelProgression::wins_to_open(const PreferenceStore& store, int level) {
  if (level < 1 || level > kLevelCount || level_open(store, level)) return 0;
  const int offset = (level - 1) / kLevelsPerMode * kLevelsPerMode;
  int closed = 0;
  for (int n = offset + 1; n <= level; ++n) closed += level_open(store, n) ? 0 : 1;
  return closed;
}

int LevelProgression::level_opening_mode(int mode) {
  return mode == 1 ? kSecondModeOpensAt : mode == 2 ? kThirdModeOpensAt : 0;
}

void LevelProgression::stage1(PreferenceStore& store, int wonLevel) { store.set_int(level_key(wonLevel), 1); }

bool LevelProgression::stage2(PreferenceStore& store, int wonLevel, int levelCount) {
  const int m = mode_offset(store);
  // The first locked level of the selected mode opens, whichever level was won; with all eight
  // open that is the mode's first level again.
  int first_locked = 0;
  for (int i = 0; i < kLevelsPerMode; ++i) {
    if (!level_open(store, m + i + 1)) {
      first_locked = i;
      break;
    }
  }
  if (m == kLevelsPerMode && wonLevel >= kThirdModeOpensAt) store.set_int(mode_key(2), 1);
  if (m == 0 && wonLevel >= kSecondModeOpensAt) store.set_int(mode_key(1), 1);
  store.set_int(level_key(m + first_locked + 1), 1);

  bool even_reward_counter = false;
  const int unlock = Preferences::Instance()->LevelUnlock();
  if (wonLevel == unlock && unlock < levelCount) {
    Preferences::Instance()->setLevelUnlock(unlock + 1);
    keys::NewLevelsCounter.set(store, keys::NewLevelsCounter.get(store) + 1);
    const int counter = keys::RewardPlaneCounter.get(store) + 1;
    keys::RewardPlaneCounter.set(store, counter);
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
  if ((next >= 10 && next <= 16) || (next >= 18 && next <= 24)) store.set_int(next_level_key(next), 1);
}

}  // namespace sky
