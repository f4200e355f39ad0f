#pragma once
// What a won level writes to the store: the level flags that open, the modes a win opens, the
// reached-level counters and the tutorial-done flag, in two stages one frame apart; and the
// next-level step of the result panel. "level" and "levelUnlock" go through Preferences. Also
// the one reading of which levels and modes are open, for every list, button and rule that asks.
// The modes, their levels and their rules come from the mode table of the level data.
#include "game/content/mode_table.hpp"

namespace sky {

class PreferenceStore;

class LevelProgression {
 public:
  // The loaded mode table (game content).
  static const ModeTable& modes();

  // Whether `level` (the mode offset plus the level within the mode) may be played: the first
  // level of each mode always, any other while its flag ("2", "3", ...) holds 1. A flag
  // holding anything but 0 or 1, or a number outside the campaign, reads as closed and is
  // logged once. Whether the level's mode may be entered is `mode_open`.
  static bool level_open(const PreferenceStore& store, int level);
  // Whether mode `index` may be started: a mode without an opening rule always, any other while
  // its unlock key ("mode1", ...) holds 1. No mode for an index outside the table.
  static bool mode_open(const PreferenceStore& store, int index);
  // The level offset of the current mode ("mode": a mode's first level minus 1). Any other
  // stored value reads as the first mode, logged once and left in the store, so the lists, the
  // pick and a won level all agree on one mode.
  static int mode_offset(const PreferenceStore& store);
  // The current mode's row (the first mode's when "mode" is no mode's offset).
  static const ModeRecord& current_mode(const PreferenceStore& store);
  // The number of open levels of the mode at `offset` (0 when no mode starts there).
  static int open_levels_in_mode(const PreferenceStore& store, int offset);
  // How many more won levels of its own mode open `level`: every win opens the first closed level
  // of the mode, so a closed level opens with the win that reaches it (0 for an open level).
  static int wins_to_open(const PreferenceStore& store, int level);
  // The level whose win (while its mode is the current one) opens mode `mode` (by index): 5 for
  // the second, 14 for the third; 0 for a mode no win opens (the first, always open).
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
