/*
 * Each update turns the object through rotate_about_axis by rotationSpeed times the scaled frame
 * time. At the default 90 a full turn takes four seconds of game time.
 */
#include "game/aircraft/ambient/object_rotator.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "game/aircraft/ambient/axis_rotation.hpp"

namespace sky {

void ObjectRotator::bind(Binder<ObjectRotator>& b) {
  b.field("rotationAxis", &ObjectRotator::rotationAxis);
  b.field("rotationSpeed", &ObjectRotator::rotationSpeed);
}

void ObjectRotator::on_update() { rotate_about_axis(transform(), rotationAxis, rotationSpeed * time().delta_time()); }

}  // namespace sky
