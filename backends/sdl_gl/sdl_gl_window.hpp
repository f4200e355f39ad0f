#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context (loaded through libepoxy). Resizable,
// fullscreen on request, vsync when the driver allows it. Creating it never aborts the program:
// without a display or without GL it reports why and the caller goes on headless.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

union SDL_Event;
struct SDL_Window;

namespace sky {

struct WindowOptions {
  std::string title = "Skyrend";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;  // desktop-sized borderless
  bool resizable = true;
  bool vsync = true;
  bool hidden = false;  // for tests and benchmarks
  std::string icon_file;  // a PNG; none or unreadable keeps the desktop's default icon
};

class SdlGlWindow {
 public:
  // Null, with *error set, when no window or no GL 3.3 context can be had.
  static std::unique_ptr<SdlGlWindow> create(const WindowOptions& options, std::string* error = nullptr);
  ~SdlGlWindow();
  SdlGlWindow(const SdlGlWindow&) = delete;
  SdlGlWindow& operator=(const SdlGlWindow&) = delete;

  void swap();
  // Makes this window's context current (it is after create()).
  void make_current();

  // Pixels that GL draws into; differs from the window size on high-density screens.
  glm::ivec2 drawable_size() const;
  glm::ivec2 window_size() const;

  bool fullscreen() const { return fullscreen_; }
  void set_fullscreen(bool on);
  // Fullscreen at `size` (a mode switch when the display offers that size and it is not the
  // desktop's own, else the desktop's size), or windowed at `size`; 0x0 keeps the size.
  void set_mode(bool fullscreen, glm::ivec2 size);
  // The sizes the display offers and the usual window sizes that fit on it, largest first.
  std::vector<glm::ivec2> display_sizes() const;

  // Tries adaptive vsync, then plain vsync; false (logged once) when the driver refuses, and the
  // window simply runs without it.
  bool set_vsync(bool on);
  bool vsync() const { return vsync_; }
  // The refresh rate of the display the window is on; 0 when the driver does not say.
  int refresh_rate() const;

  // Feed every SDL event here: tracks resizes and the close button. True if it was this window's.
  bool handle_event(const SDL_Event& event);
  bool close_requested() const { return close_requested_; }
  void clear_close_request() { close_requested_ = false; }

  // Sets the window's icon from a PNG file; false (logged) when it cannot be read.
  bool set_icon(const std::string& png_file);

  SDL_Window* sdl_window() const { return window_; }
  const std::string& gl_renderer_name() const { return gl_renderer_; }
  const std::string& video_driver() const { return video_driver_; }
  // Whether the window's own buffer has depth (a 3D view can be drawn straight into it).
  bool has_depth() const { return has_depth_; }

 private:
  SdlGlWindow() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  glm::ivec2 windowed_size_{0, 0};
  bool vsync_ = false;
  bool has_depth_ = false;
  bool close_requested_ = false;
  std::string gl_renderer_;
  std::string video_driver_;
};

}  // namespace sky
