/*
 * Each update scales the turn by the horizontal input axis, so its sign picks the direction and an
 * axis at 0 leaves the object still. Half axis at the default 50 gives 25 degrees per second.
 */
#include "game/aircraft/ambient/rotator.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_names.hpp"
#include "game/aircraft/ambient/axis_rotation.hpp"

namespace sky {

void Rotator::bind(Binder<Rotator>& b) {
  b.field("rotationAxis", &Rotator::rotationAxis);
  b.field("rotationSpeed", &Rotator::rotationSpeed);
}

void Rotator::on_update() {
  const float axis = world().input().get_axis(input_names::kHorizontal);
  rotate_about_axis(transform(), rotationAxis, axis * rotationSpeed * time().delta_time());
}

}  // namespace sky
