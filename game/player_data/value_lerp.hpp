#pragma once
// Eases the chase camera's follow-speed multiplier toward 1.5 while the gun fires and back
// toward 0.5 otherwise, over 1.5 s of game time, and writes it to the camera every frame.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class ValueLerp : public Behaviour {
 public:
  static constexpr const char* kClassName = "ValueLerp";
  static inline WorldInstance<ValueLerp> instance;
  // The chase camera's follow-speed multiplier that the easing drives: the camera points it at
  // its own while it lives (null without a chase camera).
  static float* followSpeedTarget;

  float lerpDuration = 1.5f;
  float lerpedValue = 0;
  float currentTime = 0;
  RoutineHandle start, stop;

  void startFocus();
  void EndFocus();

  static void bind(Binder<ValueLerp>& b);
  void on_created() override { instance = this; }
  void on_destroy() override;
  void on_update() override;

 private:
  Routine LerpValue(float from, float to);
  float current_follow_speed() const;
};

}  // namespace sky
