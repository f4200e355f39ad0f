#include "engine/input/touch_button.hpp"

#include "engine/core/world.hpp"

namespace sky {

void TouchButton::on_disable() {
  // A hidden button cannot stay pressed (the HUD is hidden on pause).
  if (held) world().input().set_button(button, false);
  held = false;
}

}  // namespace sky
