#include "game/aircraft/ambient/show_fps.hpp"

#include <cmath>
#include <string>

#include "engine/core/bindings.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"

namespace sky {

void ShowFPS::bind(Binder<ShowFPS>& b) {
  b.field("fpsText", &ShowFPS::fpsText);
  b.field("deltaTime", &ShowFPS::deltaTime);
}

void ShowFPS::on_update() {
  deltaTime += (time().delta_time() - deltaTime) * 0.1f;
  if (!fpsText) return;
  // While paused the scaled frame time is 0 and the smoothed one can reach 0: show 0 rather than
  // an infinite rate, and keep huge rates inside the range a whole number can hold.
  const float fps = deltaTime > 0 ? std::ceil(1.0f / deltaTime) : 0.0f;
  const long long shown = fps < 1e9f ? static_cast<long long>(fps) : 1000000000LL;
  fpsText->text = std::to_string(shown);
}

}  // namespace sky
