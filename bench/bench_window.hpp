#pragma once
// The window every rendered benchmark draws in: hidden, without vsync (a frame is timed, not
// paced), offscreen where there is no display. Null where no GL window can be made.
#include <cstdlib>
#include <memory>

#include "backends/sdl_gl/gl_renderer.hpp"
#include "backends/sdl_gl/sdl_gl_window.hpp"
#include "engine/core/log.hpp"

namespace sky {

inline std::unique_ptr<SdlGlWindow> open_bench_window() {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowOptions o;
  o.hidden = true;
  o.vsync = false;
  return SdlGlWindow::create(o);
}

// A window with a renderer drawing straight into it, as the game draws (no kept copy of the
// frame), the diagnostic log off; both null where no GL window can be made.
struct BenchRenderer {
  std::unique_ptr<SdlGlWindow> window;
  std::unique_ptr<GlRenderer> renderer;
};

inline BenchRenderer open_bench_renderer() {
  BenchRenderer r;
  Log::set_enabled(false);
  r.window = open_bench_window();
  if (!r.window) return r;
  GlRendererOptions options;
  options.keep_frame = false;
  r.renderer = std::make_unique<GlRenderer>(*r.window, options);
  return r;
}

}  // namespace sky
