#include "game/front_end/check_btn_lock.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "game/level_play/level_progression.hpp"

namespace sky {
namespace {
GameObject* child(GameObject& o, size_t i) { return i < o.children().size() ? o.children()[i] : nullptr; }
}  // namespace

void checkBtnLock::bind(Binder<checkBtnLock>& b) { b.field("myId", &checkBtnLock::myId); }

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
