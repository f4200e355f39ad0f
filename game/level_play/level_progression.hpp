#pragma once
// What a won level writes to the store: the level flags that open, the second and third mode,
// the reached-level counters and the tutorial-done flag, in two stages one frame apart; and the
// next-level step of the result panel. "level" and "levelUnlock" go through Preferences.
namespace sky {

class PreferenceStore;

class LevelProgression {
 public:
  // Stage 1: the won level's own flag stays set.
  static void stage1(PreferenceStore& store, int wonLevel);
  // Stage 2 (one frame later). Returns true when "RewardPlaneCounter" was raised to an even
  // value, the moment the scene may offer a reward vehicle instead of the plain result.
  static bool stage2(PreferenceStore& store, int wonLevel, int levelCount);
  // The next-level buttons: "level" + 1 while it is below the number of levels.
  static void next_level_step(PreferenceStore& store, int levelCount);
};

}  // namespace sky
