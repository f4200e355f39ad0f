/*
 * Each update spins the object about its x axis by rotationSpeed times the scaled frame time. The
 * speed starts at 0, so nothing turns until it is set.
 */
#include "game/aircraft/ambient/rotate_propeller_sideways.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "game/aircraft/ambient/axis_rotation.hpp"

namespace sky {

void RotatePropellerSideways::bind(Binder<RotatePropellerSideways>& b) {
  b.field("rotationSpeed", &RotatePropellerSideways::rotationSpeed);
}

void RotatePropellerSideways::on_update() {
  rotate_about_axis(transform(), {1, 0, 0}, rotationSpeed * time().delta_time());
}

}  // namespace sky
