/*
 * Each update adds a turn about y of rotationSpeed times the scaled frame time; at the default 30
 * a full turn takes twelve seconds.
 */
#include "game/aircraft/ambient/rotate_object.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace sky {

void RotateObject::bind(Binder<RotateObject>& b) { b.field("rotationSpeed", &RotateObject::rotationSpeed); }

void RotateObject::on_update() { transform().rotate({0, rotationSpeed * time().delta_time(), 0}); }

}  // namespace sky
