/*
 * on_start and on_late_update both end in place(), which rebuilds the camera's pose from currentX,
 * distance and the target's position. The angle is the only state carried from frame to frame.
 * Without a target neither of them moves the camera.
 */
#include "game/aircraft/ambient/my_camera_rotator.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace sky {

void MyCameraRotator::bind(Binder<MyCameraRotator>& b) {
  b.field("target", &MyCameraRotator::target);
  b.field("distance", &MyCameraRotator::distance);
  b.field("rotationSpeed", &MyCameraRotator::rotationSpeed);
  b.field("currentX", &MyCameraRotator::currentX);
}

void MyCameraRotator::on_start() {
  if (!target) {
    Log::once("MyCameraRotator.target", "MyCameraRotator on '" + game_object().name() +
                                            "' has no target: the camera stays where it is");
    return;
  }
  place();
}

void MyCameraRotator::on_late_update() {
  if (!target) return;
  currentX += rotationSpeed * time().delta_time();
  place();
}

void MyCameraRotator::place() {
  const glm::quat r = quat_from_euler_zxy({0, currentX, 0});
  const glm::vec3 centre = target->transform().position();
  transform().set_rotation(r);
  // The offset points back along z before it is turned: at angle 0 and distance 10 the camera sits
  // 10 units towards negative z from the centre.
  transform().set_position(centre + r * glm::vec3(0, 0, -distance));
  transform().look_at(centre);
}

}  // namespace sky
