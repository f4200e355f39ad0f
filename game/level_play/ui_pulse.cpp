/*
 * Turns real time into a phase from 0 up to 1 and writes its cosine to the image's alpha.
 */
#include "game/level_play/ui_pulse.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"

namespace sky {

void UiPulse::on_update() {
  Image* img = game_object().get<Image>();
  if (!img || periodSeconds <= 0) return;
  const double phase = std::fmod(time().real_time_since_startup(), periodSeconds) / periodSeconds;
  // Phase 0 gives 1.0, phase 0.5 gives 0.32.
  img->color.a = static_cast<float>(0.66 + 0.34 * std::cos(phase * 2 * 3.14159265358979));
}

}  // namespace sky
