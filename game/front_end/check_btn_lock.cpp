/*
 * Sets a level button from the saved progress. myId counts within a mode, so on_enable and
 * tellLock both add the mode offset, which keeps the notice on the same level the button was
 * judged by.
 */
#include "game/front_end/check_btn_lock.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "game/level_play/level_progression.hpp"
#include "game/level_play/lock_reason.hpp"

namespace sky {
namespace {
// Marks are found by position, 0 for selected and 1 for the lock; a missing child gives null and
// is skipped.
GameObject* child(GameObject& o, size_t i) { return i < o.children().size() ? o.children()[i] : nullptr; }
}  // namespace

void checkBtnLock::bind(Binder<checkBtnLock>& b) {
  b.op("tellLock", &checkBtnLock::tellLock);
  b.field("myId", &checkBtnLock::myId);
}

void checkBtnLock::tellLock() {
  LockReason::tell_level(world(), LevelProgression::mode_offset(world().store()) + myId, true);
}

void checkBtnLock::on_created() {
  if (GameObject* selected = child(game_object(), 0)) selected->set_active(false);
}

void checkBtnLock::on_enable() {
  const PreferenceStore& s = world().store();
  const bool open = LevelProgression::level_open(s, LevelProgression::mode_offset(s) + myId);
  if (Button* b = game_object().get<Button>()) b->interactable = open;
  if (GameObject* lock = child(game_object(), 1)) lock->set_active(!open);
}

}  // namespace sky
