/*
 * Drives the alpha of the image on its own object from the time since the object was last enabled.
 */
#include "game/level_play/screen_fader.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"

namespace sky {

void ScreenFader::on_enable() {
  elapsed_ = 0;
  paint();
}

void ScreenFader::on_update() {
  elapsed_ += time().delta_time();
  if (elapsed_ >= 2 * kHalfSeconds) {
    game_object().set_active(false);
    return;
  }
  paint();
}

void ScreenFader::paint() {
  Image* img = game_object().get<Image>();
  if (!img) return;
  const float t = elapsed_ / kHalfSeconds;
  // At 0.4 s t is 0.5 and alpha 0.5; at 1.2 s t is 1.5 and alpha is 0.5 again.
  img->color.a = std::clamp(t <= 1 ? t : 2 - t, 0.0f, 1.0f);
}

}  // namespace sky
