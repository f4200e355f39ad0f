/*
 * Decides which levels can be started from this page and starts the chosen one. One test,
 * can_play, serves both the drawing of the page and the press itself, so a PlayLevel call for a
 * closed level is refused even if its button was not what sent it. The page is filled once, in
 * on_start, from the store as it is then; a later change to the store does not show on it.
 */
#include "game/scene_flow/level_picker.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/store/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/level_play/level_progression.hpp"
#include "game/level_play/lock_reason.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/player_data/preferences.hpp"
#include "game/shared/scene_names.hpp"

namespace sky {

void LevelPicker::bind(Binder<LevelPicker>& b) {
  b.op("PlayLevel", &LevelPicker::PlayLevel);
  b.op("tellLock", &LevelPicker::tellLock);
  b.field("levelButtons", &LevelPicker::levelButtons);
  b.field("lockMarks", &LevelPicker::lockMarks);
  b.field("modeLocks", &LevelPicker::modeLocks);
  b.field("coins", &LevelPicker::coins);
}

bool LevelPicker::can_play(const PreferenceStore& store, int level) {
  if (!LevelProgression::level_open(store, level)) return false;
  // A mode with an opening rule is played only once it is open: the picker's stand-in for the
  // mode page, which offers START only for an open mode.
  return LevelProgression::mode_open(store, LevelProgression::modes().index_of_level(level));
}

void LevelPicker::on_start() {
  const PreferenceStore& store = world().store();
  if (coins) coins->text = std::to_string(keys::score.get(store));
  // Index i stands for level i + 1, so levelButtons[0] is level 1. A null button or a shorter
  // lockMarks list is tolerated.
  for (size_t i = 0; i < levelButtons.size(); ++i) {
    const bool open = can_play(store, static_cast<int>(i) + 1);
    if (levelButtons[i]) levelButtons[i]->interactable = open;
    if (i < lockMarks.size() && lockMarks[i]) lockMarks[i]->set_active(!open);
  }
  for (int mode = 0; mode < static_cast<int>(modeLocks.size()); ++mode) {
    // An empty reason means the mode is open: its lock is hidden and its line blanked.
    const std::string reason = LockReason::mode(store, mode);
    if (modeLocks[mode]) modeLocks[mode]->set_active(!reason.empty());
    if (mode < static_cast<int>(modeReasons.size()) && modeReasons[mode]) modeReasons[mode]->text = reason;
  }
}

void LevelPicker::tellLock(int level) { LockReason::tell_level(world(), level, false); }

void LevelPicker::PlayLevel(int level) {
  if (!can_play(world().store(), level)) {
    Log::warn("level " + std::to_string(level) + " is not open");
    return;
  }
  // Both the mode offset and the level number are stored before the load is asked for.
  keys::mode.set(world().store(), LevelProgression::modes().mode_of_level(level)->offset());
  Preferences::Instance()->setLevel(level);
  world().scenes().load(scene_names::kLoadingScreen);
}

}  // namespace sky
