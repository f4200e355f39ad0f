/*
 * Moves one value between 0.5 and 1.5 with a routine and copies it to the camera's multiplier each
 * frame. The two directions share lerpedValue and currentTime, so each cancels the other before
 * starting.
 */
#include "game/player_data/value_lerp.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

namespace sky {

float* ValueLerp::followSpeedTarget = nullptr;

void ValueLerp::bind(Binder<ValueLerp>& b) {
  b.op("startFocus", &ValueLerp::startFocus);
  b.op("EndFocus", &ValueLerp::EndFocus);
  b.field("lerpDuration", &ValueLerp::lerpDuration);
  b.field("lerpedValue", &ValueLerp::lerpedValue);
  b.field("currentTime", &ValueLerp::currentTime);
}

void ValueLerp::on_destroy() {
  if (instance == this) instance = nullptr;
}

// Starting from the live speed avoids a jump when the direction changes midway.
float ValueLerp::current_follow_speed() const {
  return followSpeedTarget ? *followSpeedTarget : lerpedValue;
}

void ValueLerp::startFocus() {
  currentTime = 0;
  if (stop) {
    stop_all_routines();
    stop = {};
  }
  // One easing per direction: the player controller calls this every frame the gun fires.
  if (!world().routines().running(start)) start = start_routine(LerpValue(current_follow_speed(), 1.5f));
}

void ValueLerp::EndFocus() {
  if (start) {
    // Clearing the handle afterwards keeps repeated calls from cancelling the routine started
    // below.
    stop_all_routines();
    start = {};
  }
  if (!world().routines().running(stop)) stop = start_routine(LerpValue(current_follow_speed(), 0.5f));
}

void ValueLerp::on_update() {
  if (followSpeedTarget) *followSpeedTarget = lerpedValue;
}

Routine ValueLerp::LerpValue(float from, float to) {
  const double t0 = time().time();
  for (;;) {
    if (currentTime >= lerpDuration) {
      lerpedValue = to;
      co_return;
    }
    currentTime = static_cast<float>(time().time() - t0);
    // Going from 0.5 to 1.5, 0.75 s gives 0.5 + 1.0 * 0.5 = 1.0; the clamp stops a late frame from
    // overshooting.
    lerpedValue = from + (to - from) * std::clamp(currentTime / 1.5f, 0.0f, 1.0f);
    co_await NextFrame{};
  }
}

}  // namespace sky
