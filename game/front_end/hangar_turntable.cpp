/*
 * Adds either the drag distance or the idle turn to one heading each update, then writes it to the
 * transform.
 */
#include "game/front_end/hangar_turntable.hpp"

#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"

namespace sky {

void HangarTurntable::bind(Binder<HangarTurntable>& b) { b.field("heading", &HangarTurntable::heading); }

void HangarTurntable::on_update() {
  const InputLayer& in = world().input();
  const Button* pad = trackPad.get();
  const bool held = pad && pad->pressed && in.pointer_down();
  const float x = in.pointer_position().x;
  if (held) {
    // The first held frame only records the position, so a new press causes no jump; after that,
    // 50 pixels at 0.4 turn the stand 20 degrees.
    if (dragging_) heading += (x - last_x_) * degreesPerPixel;
    last_x_ = x;
  } else {
    // Real time: the stand keeps turning while a panel has the game paused.
    heading += idleDegreesPerSecond * time().unscaled_delta_time();
  }
  dragging_ = held;
  heading = std::fmod(heading, 360.0f);
  transform().set_euler_angles({0, heading, 0});
}

}  // namespace sky
