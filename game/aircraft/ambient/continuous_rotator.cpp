/*
 * Turns the object a little on each update, about an axis that turns with it.
 */
#include "game/aircraft/ambient/continuous_rotator.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "game/aircraft/ambient/axis_rotation.hpp"

namespace sky {

void ContinuousRotator::bind(Binder<ContinuousRotator>& b) {
  b.field("rotationAxis", &ContinuousRotator::rotationAxis);
  b.field("rotationSpeed", &ContinuousRotator::rotationSpeed);
}

// Scaling by the frame time keeps the speed independent of frame rate: 30 degrees per second over
// 0.02 s gives 0.6 degrees.
void ContinuousRotator::on_update() { rotate_about_axis(transform(), rotationAxis, rotationSpeed * time().delta_time()); }

}  // namespace sky
