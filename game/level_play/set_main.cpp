/*
 * Swaps two behaviours as it is enabled and disabled: the camera's own goes off while the one on
 * its parent goes on, and back again.
 */
#include "game/level_play/set_main.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace sky {
namespace {

void enable_class(GameObject* o, const std::string& cls, bool on) {
  if (!o) return;
  // Matching by name switches each behaviour of that class on the object; a null object, such as
  // an absent parent, is ignored.
  for (auto& b : o->behaviours())
    if (b->class_name() == cls) b->set_enabled(on);
}

}  // namespace

void setMain::bind(Binder<setMain>& b) { b.field("camera", &setMain::camera); }

void setMain::on_enable() {
  if (!camera) return;
  enable_class(camera.get(), rotateAroundClass, false);
  enable_class(camera->parent(), parentRotatorClass, true);
  camera->transform().set_local_position({540.7f, 23.54f, -500.0f});
  camera->transform().rotate({2.48f, -96.0f, 0.0f});
  Log::error("enabled");
}

void setMain::on_disable() {
  if (!camera) return;
  enable_class(camera.get(), rotateAroundClass, true);
  enable_class(camera->parent(), parentRotatorClass, false);
}

}  // namespace sky
