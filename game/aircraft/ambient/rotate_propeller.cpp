#include "game/aircraft/ambient/rotate_propeller.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

namespace sky {

void RotatePropeller::bind(Binder<RotatePropeller>& b) {
  b.field_fn("moveUnitsPerSecond", [](RotatePropeller& r) { return r.moveUnitsPerSecond.value; });
  b.field_fn("rotateDegreesPerSecond", [](RotatePropeller& r) { return r.rotateDegreesPerSecond.value; });
  b.field("ignoreTimescale", &RotatePropeller::ignoreTimescale);
}

// The real-time step of the first frame counts from here, not from the start of the program.
void RotatePropeller::on_start() { last_real_time_ = time().real_time_since_startup(); }

void RotatePropeller::on_update() {
  float step = time().delta_time();
  if (ignoreTimescale) {
    const double now = time().real_time_since_startup();
    step = static_cast<float>(now - last_real_time_);
    last_real_time_ = now;
  }
  // Most only spin (every rotor of every aircraft): a move by nothing is not worked through the
  // parents' matrices and back.
  if (moveUnitsPerSecond.value != glm::vec3(0.0f))
    transform().translate(moveUnitsPerSecond.value * step, moveUnitsPerSecond.space);
  transform().rotate(rotateDegreesPerSecond.value * step, rotateDegreesPerSecond.space);
}

}  // namespace sky
