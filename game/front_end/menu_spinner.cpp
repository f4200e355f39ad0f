/*
 * Advances the picture's angle by unscaled frame time, wrapped at 360 degrees; at 270 degrees per
 * second, half a second adds 135.
 */
#include "game/front_end/menu_spinner.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"

namespace sky {

void MenuSpinner::on_update() {
  if (Image* img = image.get())
    img->rotation_degrees = std::fmod(img->rotation_degrees + degreesPerSecond * time().unscaled_delta_time(), 360.0f);
}

}  // namespace sky
