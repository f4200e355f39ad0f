#pragma once
// The window every rendered benchmark draws in: hidden, without vsync (a frame is timed, not
// paced), offscreen where there is no display. Null where no GL window can be made.
#include <cstdlib>
#include <memory>

#include "backends/sdl_gl/sdl_gl_window.hpp"

namespace sky {

inline std::unique_ptr<SdlGlWindow> open_bench_window() {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowOptions o;
  o.hidden = true;
  o.vsync = false;
  return SdlGlWindow::create(o);
}

}  // namespace sky
