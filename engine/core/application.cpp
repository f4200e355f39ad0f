/*
 * Holds the frame-rate setting, which starts without a fixed cap.
 */
#include "engine/core/application.hpp"

namespace sky {
int Application::target_frame_rate = -1;
}
