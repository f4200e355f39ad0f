#pragma once
// What a won level writes to the store: the level flags that open, the second and third mode,
// the reached-level counters and the tutorial-done flag, in two stages one frame apart; and the
// next-level step of the result panel. "level" and "levelUnlock" go through Preferences. Also
// the one reading of which levels are open, for every list, button and rule that asks.
#include "game/content/level_catalog.hpp"

namespace sky {

class PreferenceStore;

class LevelProgression {
 public:
  static constexpr int kModeCount = 3;
  static constexpr int kLevelCount = LevelCatalog::kLevelCount;
  static constexpr int kLevelsPerMode = kLevelCount / kModeCount;
  // A won level opens the next mode: level 5 or later of the first mode opens the second, level
  // 14 or later (the sixth of the second mode) the third. Nothing in the third mode opens a mode.
  static constexpr int kSecondModeOpensAt = 5;
  static constexpr int kThirdModeOpensAt = 14;

  // Whether `level` (1-24, the mode offset plus the level within the mode) may be played: the
  // first level of each mode always, any other while its flag ("2" ... "24") holds 1. A flag
  // holding anything but 0 or 1, or a number outside the campaign, reads as closed and is
  // logged once. Whether the level's mode may be entered is the mode's own rule.
  static bool level_open(const PreferenceStore& store, int level);
  // The level offset of the current mode ("mode": 0, 8 or 16). Any other stored value reads as
  // the first mode, logged once and left in the store, so the lists, the pick and a won level
  // all agree on one mode.
  static int mode_offset(const PreferenceStore& store);
  // The number of open levels among the eight of the mode at `offset`.
  static int open_levels_in_mode(const PreferenceStore& store, int offset);
  // How many more won levels of its own mode open `level`: every win opens the first closed level
  // of the mode, so a closed level opens with the win that reaches it (0 for an open level).
  static int wins_to_open(const PreferenceStore& store, int level);
  // The global level whose win opens mode `mode` (0, 1, 2): 0 for the first mode, always open.
  static int level_opening_mode(int mode);

  // Stage 1: the won level's own flag stays set.
  static void stage1(PreferenceStore& store, int wonLevel);
  // Stage 2 (one frame later). Returns true when "RewardPlaneCounter" was raised to an even
  // value, the moment the scene may offer a reward vehicle instead of the plain result.
  static bool stage2(PreferenceStore& store, int wonLevel, int levelCount);
  // The next-level buttons: "level" + 1 while it is below the number of levels.
  static void next_level_step(PreferenceStore& store, int levelCount);
};

}  // namespace sky
