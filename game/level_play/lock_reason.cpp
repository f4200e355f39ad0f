/*
 * Turns the progression's opening rules into one-line texts and posts them as toasts. The text
 * builders return an empty string when nothing is locked, and the two notice methods rely on that
 * to stay silent. A level's reason asks for its mode's reason first, and counts wins only once
 * that mode is open. Nothing here writes to the store.
 */
#include "game/level_play/lock_reason.hpp"

#include "engine/core/world.hpp"
#include "engine/store/preference_store.hpp"
#include "engine/ui/toast.hpp"
#include "game/level_play/level_progression.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {
namespace {

const ModeTable& modes() { return LevelProgression::modes(); }
int mode_of(int level) { return modes().index_of_level(level); }
// Counts from 1 within the mode: with firstLevel 11, level 14 gives 4. A level of no mode gives 0.
int number_in_mode(int level) {
  const ModeRecord* m = modes().at(mode_of(level));
  return m ? level - m->firstLevel + 1 : 0;
}
int levels_in_mode_of(int level) {
  const ModeRecord* m = modes().at(mode_of(level));
  return m ? m->levelCount : 0;
}

}  // namespace

std::string LockReason::mode_title(int mode) {
  const ModeRecord* m = modes().at(mode);
  return m ? m->title : "";
}

std::string LockReason::mode(const PreferenceStore& store, int mode) {
  if (!modes().at(mode) || LevelProgression::mode_open(store, mode)) return {};
  const int opener = LevelProgression::level_opening_mode(mode);
  // A mode opened only by its list (or a video) has no win to name.
  if (opener == 0) return "Open more levels of " + mode_title(modes().at(mode)->openedByList->mode) + " to open it";
  return "Win level " + std::to_string(number_in_mode(opener)) + " of " + mode_title(mode_of(opener)) + " to open it";
}

std::string LockReason::level(const PreferenceStore& store, int level) {
  if (mode_of(level) < 0) return {};
  // A closed mode outranks the win count, since its levels cannot be won until it opens.
  if (std::string closed_mode = mode(store, mode_of(level)); !closed_mode.empty()) return closed_mode;
  const int wins = LevelProgression::wins_to_open(store, level);
  if (wins <= 0) return {};
  const std::string title = mode_title(mode_of(level));
  if (wins == 1) return "Win any " + title + " level to open it";
  return "Win " + std::to_string(wins) + " more " + title + " levels to open it";
}

void LockReason::tell_mode(World& w, int mode, bool or_video) {
  // Qualified because the parameter `mode` hides the method of that name.
  std::string reason = LockReason::mode(w.store(), mode);
  if (reason.empty()) return;
  if (or_video) reason += ", or watch a video";
  Toast::post(w, mode_title(mode) + " is locked", reason, "lock");
}

void LockReason::tell_level(World& w, int level, bool or_video) {
  std::string reason = LockReason::level(w.store(), level);
  if (reason.empty()) return;
  // Chooses the headline by the same priority as the reason, so both name the same lock.
  const bool mode_closed = !mode(w.store(), mode_of(level)).empty();
  // The list's UNLOCK offer sits on the first closed level, never on the last of a mode.
  const bool offered = LevelProgression::wins_to_open(w.store(), level) == 1 && number_in_mode(level) < levels_in_mode_of(level);
  // In a ten-level mode, level 10 never gets this hint, even when one win would open it.
  if (or_video && !mode_closed && offered) reason += ", or press UNLOCK";
  Toast::post(w, mode_closed ? mode_title(mode_of(level)) + " is locked" : "Level " + std::to_string(number_in_mode(level)) + " is locked",
              reason, "lock");
}

}  // namespace sky
