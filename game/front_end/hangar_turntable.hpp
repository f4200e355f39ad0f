#pragma once
// The hangar stand: the shown aircraft turns slowly by itself, and a drag across the hangar's
// touch area turns it by hand (it carries on turning by itself once let go).
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class Button;

class HangarTurntable : public Behaviour {
 public:
  static constexpr const char* kClassName = "HangarTurntable";
  Ref<Button> trackPad;       // the invisible touch area over the stand
  float idleDegreesPerSecond = 14;
  float degreesPerPixel = 0.4f;
  float heading = 200;

  static void bind(Binder<HangarTurntable>& b);
  void on_update() override;

 private:
  bool dragging_ = false;
  float last_x_ = 0;
};

}  // namespace sky
