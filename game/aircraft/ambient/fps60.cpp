/*
 * Sets the frame-rate target to 300 on creation, on mobile platforms only.
 */
#include "game/aircraft/ambient/fps60.hpp"

#include "engine/core/application.hpp"

namespace sky {

void FPS60::on_created() {
  if (Application::is_mobile_platform()) Application::target_frame_rate = 300;
}

}  // namespace sky
