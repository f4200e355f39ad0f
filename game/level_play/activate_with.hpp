#pragma once
// Scene glue: keeps a HUD object shown exactly while this (level) object is active, so a level
// brings its own clock or waypoint marker onto the shared HUD and takes it away again.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class ActivateWith : public Behaviour {
 public:
  static constexpr const char* kClassName = "ActivateWith";
  Ref<GameObject> target;

  void on_enable() override {
    if (target) target->set_active(true);
  }
  void on_disable() override {
    if (target) target->set_active(false);
  }
  static void bind(Binder<ActivateWith>& b) { b.field("target", &ActivateWith::target); }
};

}  // namespace sky
