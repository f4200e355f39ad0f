/*
 * Each update works out one step, direction times turnSpeed, and applies it to every enabled axis
 * in turn. Turns about different axes do not commute, so changing their order would change the
 * resulting pose.
 */
#include "game/aircraft/ambient/wheel_mover.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/transform.hpp"
#include "game/aircraft/ambient/axis_rotation.hpp"

namespace sky {

void WheelMover::bind(Binder<WheelMover>& b) {
  b.field("X", &WheelMover::X);
  b.field("Y", &WheelMover::Y);
  b.field("Z", &WheelMover::Z);
  b.field("turnSpeed", &WheelMover::turnSpeed);
  b.field("direction", &WheelMover::direction);
}

void WheelMover::on_update() {
  const float step = direction * turnSpeed;
  if (X) rotate_about_axis(transform(), {1, 0, 0}, step);
  if (Y) rotate_about_axis(transform(), {0, 1, 0}, step);
  if (Z) rotate_about_axis(transform(), {0, 0, 1}, step);
}

}  // namespace sky
