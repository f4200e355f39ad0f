/*
 * on_start records the resting pose and picks a random sway angle, so that objects side by side do
 * not sway in step. on_update then moves the angle, sets the height from a sine of game time and
 * eases the rotation towards the new angle. Height and goal are both worked out from the recorded
 * pose, so errors do not build up.
 */
#include "game/aircraft/ambient/smooth_floating_and_rotating_effect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/bindings.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

namespace sky {

void SmoothFloatingAndRotatingEffect::bind(Binder<SmoothFloatingAndRotatingEffect>& b) {
  b.field("floatSpeed", &SmoothFloatingAndRotatingEffect::floatSpeed);
  b.field("floatHeight", &SmoothFloatingAndRotatingEffect::floatHeight);
  b.field("rotationSmoothness", &SmoothFloatingAndRotatingEffect::rotationSmoothness);
  b.field("rotationDirection", &SmoothFloatingAndRotatingEffect::rotationDirection);
  b.field("rotationAngle", &SmoothFloatingAndRotatingEffect::rotationAngle);
}

void SmoothFloatingAndRotatingEffect::on_start() {
  start_position_ = transform().position();
  start_rotation_ = transform().rotation();
  // A start above 180 is fine: at 300 the first update sets the direction to -1 and the angle
  // falls into the usual range.
  rotationAngle = world().random_range(0.0f, 360.0f);
}

void SmoothFloatingAndRotatingEffect::on_update() {
  const float dt = time().delta_time();
  rotationAngle += rotationDirection * dt * rotationSmoothness;
  // Exactly 180 keeps climbing for one more frame: the turn happens only once it is above.
  if (rotationAngle > 180) rotationDirection = -1;
  else if (rotationAngle < 0) rotationDirection = 1;

  // Only y is replaced; x and z are read back, so sideways movement from elsewhere is kept.
  glm::vec3 p = transform().position();
  p.y = start_position_.y + std::sin(static_cast<float>(time().time()) * floatSpeed) * floatHeight;
  transform().set_position(p);

  const glm::quat goal = start_rotation_ * quat_from_euler_zxy({0, rotationAngle, 0});
  // With a step of 0.02 s and smoothness 2 this covers 4% of the remaining turn; the cap at 1
  // keeps a long frame from overshooting the goal.
  transform().set_rotation(glm::slerp(transform().rotation(), goal, std::min(1.0f, dt * rotationSmoothness)));
}

}  // namespace sky
