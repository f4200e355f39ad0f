/*
 * Turns a pointer offset into two input axis values and moves the knob picture to match; letting
 * go or disabling zeroes both.
 */
#include "engine/input/touch_stick.hpp"

#include <glm/geometric.hpp>

#include "engine/core/world.hpp"
#include "engine/ui/ui_rect.hpp"

namespace sky {

void TouchStick::drag(glm::vec2 offset, float radius) {
  // Canvas y grows downward, so it is flipped: offset (0, -50) with radius 100 gives (0, 0.5).
  glm::vec2 v = radius > 0 ? glm::vec2(offset.x, -offset.y) / radius : glm::vec2(0);
  if (glm::length(v) > 1) v = glm::normalize(v);
  knob = v;
  held = true;
  world().input().set_axis(axis_x, v.x);
  world().input().set_axis(axis_y, v.y);
  place_knob(radius);
}

void TouchStick::place_knob(float radius) {
  if (!knob_rect) return;
  if (!home_known_) {
    // Captured before the first move, so offsets never accumulate.
    knob_home_ = knob_rect->position;
    home_known_ = true;
  }
  knob_rect->position = knob_home_ + glm::vec2(knob.x, -knob.y) * radius;
}

void TouchStick::release() {
  if (!held) return;
  held = false;
  knob = {0, 0};
  world().input().set_axis(axis_x, 0);
  world().input().set_axis(axis_y, 0);
  place_knob(0);
}

}  // namespace sky
