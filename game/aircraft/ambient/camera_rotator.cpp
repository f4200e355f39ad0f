#include "game/aircraft/ambient/camera_rotator.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace sky {

void CameraRotator::bind(Binder<CameraRotator>& b) { b.field("speedRotator", &CameraRotator::speedRotator); }

void CameraRotator::on_update() {
  // The roll is the z component of the world rotation quaternion read as degrees: a tiny value,
  // which is what keeps the sway subtle.
  const float roll = transform().rotation().z;
  transform().rotate({0, speedRotator * time().delta_time(), roll});
}

}  // namespace sky
