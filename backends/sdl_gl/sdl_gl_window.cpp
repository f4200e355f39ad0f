#include "backends/sdl_gl/sdl_gl_window.hpp"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>

#include "backends/sdl_gl/gl_driver_pin.hpp"
#include "backends/sdl_gl/software_raster_threads.hpp"
#include "engine/core/log.hpp"

namespace sky {
namespace {

void set_error(std::string* error, std::string msg) {
  // Logged first, since the move below may empty msg.
  Log::warn(msg);
  if (error) *error = std::move(msg);
}

}  // namespace

std::unique_ptr<SdlGlWindow> SdlGlWindow::create(const WindowOptions& options, std::string* error) {
  // Before anything reaches the GL driver: the window's visual is chosen through it, and the
  // software rasteriser reads its thread count once, as it first starts.
  const std::optional<unsigned> raster_threads = SoftwareRasterThreads::limit(std::thread::hardware_concurrency());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    set_error(error, std::string("no video: ") + SDL_GetError());
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // A depth buffer in the window's own buffer: the lowest quality level draws the 3D view
  // straight into the window, with no picture in between and no pass copying it over (on a
  // software rasteriser that copy costs about as much as the whole 3D view). The other levels
  // draw into targets of the renderer's and leave it unused (3.5 MiB at 1280x720).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

  std::unique_ptr<SdlGlWindow> w(new SdlGlWindow());
  w->video_driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width > 0 ? options.width : 1280, options.height > 0 ? options.height : 720,
                                flags);
  if (!w->window_) {
    set_error(error, std::string("no window: ") + SDL_GetError());
    return nullptr;  // the destructor closes the video subsystem
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    set_error(error, std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    return nullptr;
  }
  pin_gl_driver_for_leak_reports();
  int depth_bits = 0;
  w->has_depth_ = SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth_bits) == 0 && depth_bits >= 16;
  if (epoxy_gl_version() < 33) {
    set_error(error, "OpenGL 3.3 or newer is needed, the driver offers " + std::to_string(epoxy_gl_version()));
    return nullptr;
  }
  w->fullscreen_ = options.fullscreen;
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  w->gl_renderer_ = name ? name : "";
  w->set_vsync(options.vsync);
  if (!options.icon_file.empty()) w->set_icon(options.icon_file);
  Log::info("window " + std::to_string(options.width) + "x" + std::to_string(options.height) + " on " +
            w->video_driver_ + ", GL " + std::to_string(epoxy_gl_version()) + " (" + w->gl_renderer_ + ")");
  if (raster_threads && w->gl_renderer_.find("llvmpipe") != std::string::npos)
    Log::info("software rasteriser on " + std::to_string(*raster_threads) +
              " drawing threads (LP_NUM_THREADS in the environment chooses another number)");
  return w;
}

bool SdlGlWindow::set_icon(const std::string& png_file) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(png_file.c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    Log::warn("window icon " + png_file + " cannot be read: " + (stbi_failure_reason() ? stbi_failure_reason() : "?"));
    return false;
  }
  // The surface only points at the pixels, so they must outlive it and are freed last. The 4
  // passed to stbi_load forces four bytes a pixel whatever the file holds, hence a row of width *
  // 4.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface) {
    SDL_SetWindowIcon(window_, surface);  // SDL keeps its own copy
    SDL_FreeSurface(surface);
  }
  stbi_image_free(pixels);
  return surface != nullptr;
}

SdlGlWindow::~SdlGlWindow() {
  // Reverse order of creation: the context goes before its window, and the subsystem last.
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlGlWindow::swap() { SDL_GL_SwapWindow(window_); }

void SdlGlWindow::make_current() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

// Size in pixels. On a high-DPI display this can be 2560x1440 where window_size(), the units of
// mouse events, says 1280x720.
glm::ivec2 SdlGlWindow::drawable_size() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 SdlGlWindow::window_size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

void SdlGlWindow::set_fullscreen(bool on) {
  if (on == fullscreen_) return;
  // Taken before the switch, as afterwards the window has the desktop's size.
  if (on) windowed_size_ = window_size();
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::warn(std::string("fullscreen switch refused: ") + SDL_GetError());
    // fullscreen_ keeps its old value, so a later call with the same wish tries again instead of
    // returning early.
    return;
  }
  // Some window managers (or none, under Xvfb) leave the desktop size behind: put it back.
  if (!on && windowed_size_.x > 0) SDL_SetWindowSize(window_, windowed_size_.x, windowed_size_.y);
  fullscreen_ = on;
}

std::vector<glm::ivec2> SdlGlWindow::display_sizes() const {
  std::vector<glm::ivec2> sizes;
  auto add = [&](glm::ivec2 s) {
    if (s.x > 0 && s.y > 0 && std::find(sizes.begin(), sizes.end(), s) == sizes.end()) sizes.push_back(s);
  };
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  SDL_DisplayMode desktop{};
  const bool known = SDL_GetDesktopDisplayMode(display, &desktop) == 0 && desktop.w > 0;
  for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, i, &mode) == 0) add({mode.w, mode.h});
  }
  // A virtual display offers one mode: the usual window sizes that fit on it are offered too.
  static constexpr glm::ivec2 kUsual[] = {{3840, 2160}, {2560, 1440}, {1920, 1080}, {1600, 900}, {1366, 768}, {1280, 720}, {1024, 576}, {800, 600}};
  for (glm::ivec2 s : kUsual)
    if (!known || (s.x <= desktop.w && s.y <= desktop.h)) add(s);
  add(window_size());
  std::sort(sizes.begin(), sizes.end(), [](glm::ivec2 a, glm::ivec2 b) { return a.x * a.y != b.x * b.y ? a.x * a.y > b.x * b.y : a.x > b.x; });
  return sizes;
}

void SdlGlWindow::set_mode(bool fullscreen, glm::ivec2 size) {
  const bool sized = size.x > 0 && size.y > 0;
  if (!fullscreen) {
    if (fullscreen_) set_fullscreen(false);
    if (sized) {
      SDL_SetWindowSize(window_, size.x, size.y);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
      windowed_size_ = size;
    }
    return;
  }
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  SDL_DisplayMode desktop{}, want{}, got{};
  SDL_GetDesktopDisplayMode(display, &desktop);
  want.w = size.x;
  want.h = size.y;
  // A real mode switch only to a size the display itself offers; anything else fills the desktop.
  const bool switch_mode = sized && (size.x != desktop.w || size.y != desktop.h) &&
                           SDL_GetClosestDisplayMode(display, &want, &got) && got.w == size.x && got.h == size.y;
  if (!fullscreen_) windowed_size_ = window_size();
  if (switch_mode && SDL_SetWindowDisplayMode(window_, &got) == 0 && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0) {
    fullscreen_ = true;
    return;
  }
  if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Log::warn(std::string("fullscreen switch refused: ") + SDL_GetError());
    return;
  }
  fullscreen_ = true;
}

bool SdlGlWindow::set_vsync(bool on) {
  if (!on) {
    vsync_ = false;
    if (SDL_GL_SetSwapInterval(0) != 0) Log::once("window.vsync_off", std::string("vsync stays as the driver has it: ") + SDL_GetError());
    return true;
  }
  // Adaptive first (tears rather than stalls when a frame is late), then plain.
  if (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0) {
    vsync_ = true;
    return true;
  }
  // Reached only when both the adaptive and the plain interval were refused.
  vsync_ = false;
  Log::once("window.vsync", std::string("vsync not available, running without: ") + SDL_GetError(), LogLevel::Info);
  return false;
}

// Asks for the window's own mode first, then for the current mode of the display it is on. SDL
// gives an unspecified rate as 0, hence the tests. The result is 0 when neither knows, so check it
// before dividing by it.
int SdlGlWindow::refresh_rate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 0;
}

// True means a quit or an event of this window. Keyboard, mouse and other windows' events give
// false, which leaves them for another handler.
bool SdlGlWindow::handle_event(const SDL_Event& e) {
  if (e.type == SDL_QUIT) {
    close_requested_ = true;
    return true;
  }
  if (e.type != SDL_WINDOWEVENT || e.window.windowID != SDL_GetWindowID(window_)) return false;
  if (e.window.event == SDL_WINDOWEVENT_CLOSE) close_requested_ = true;
  return true;
}

}  // namespace sky
