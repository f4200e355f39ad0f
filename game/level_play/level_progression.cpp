#include "game/level_play/level_progression.hpp"

#include "engine/store/preference_store.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/player_data/preferences.hpp"

namespace sky {

void LevelProgression::stage1(PreferenceStore& store, int wonLevel) { store.set_int(level_key(wonLevel), 1); }

bool LevelProgression::stage2(PreferenceStore& store, int wonLevel, int levelCount) {
  const int m = keys::mode.get(store);
  // The first locked level of the selected mode opens, whichever level was won; with all eight
  // open that is the mode's first level again.
  int first_locked = 0;
  for (int i = 0; i < 8; ++i) {
    if (store.get_int(level_key(m + i + 1), 0) != 1) {
      first_locked = i;
      break;
    }
  }
  if (m == 8 && wonLevel >= 14) store.set_int(mode_key(2), 1);
  if (m == 0 && wonLevel >= 5) store.set_int(mode_key(1), 1);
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
