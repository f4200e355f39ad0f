/*
 * Each update adds movementVector times the scaled frame time to the position, so the distance
 * covered does not depend on the frame rate.
 */
#include "game/aircraft/ambient/movement.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace sky {

void Movement::bind(Binder<Movement>& b) { b.field("movementVector", &Movement::movementVector); }

void Movement::on_update() { transform().set_position(transform().position() + movementVector * time().delta_time()); }

}  // namespace sky
