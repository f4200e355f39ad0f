#include "app/window_loop.hpp"

#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <cmath>
#include <ctime>
#include <memory>
#include <thread>
#include <utility>

#include "backends/sdl_gl/gl_renderer.hpp"
#include "backends/sdl_gl/sdl_audio_device.hpp"
#include "backends/sdl_gl/sdl_desktop_input.hpp"
#include "backends/sdl_gl/sdl_display_control.hpp"
#include "backends/sdl_gl/sdl_gl_window.hpp"
#include "engine/core/application.hpp"
#include "engine/core/asset_directory.hpp"
#include "engine/core/frame_driver.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/local_device_info.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/render/camera_math.hpp"
#include "engine/render/graphics_quality.hpp"
#include "game/player_data/display_settings.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {

struct WindowLoop::Parts {
  std::unique_ptr<SdlGlWindow> window;
  std::unique_ptr<GlRenderer> renderer;
  std::unique_ptr<AudioDevice> audio;
  std::unique_ptr<SdlDesktopInput> input;
  std::unique_ptr<FrameDriver> driver;
  std::unique_ptr<SdlDisplayControl> display;
  // The services' stand-ins, handed back when the window goes.
  ControlSettings* previous_controls = nullptr;
  DisplayControl* previous_display = nullptr;
  float fps_smoothed = 60;
};

WindowLoop::WindowLoop(World& world, const AppOptions& options, std::filesystem::path data_dir)
    : world_(world), options_(options), data_dir_(std::move(data_dir)) {}

WindowLoop::~WindowLoop() {
  if (parts_ && parts_->display) {
    world_.services().controls = parts_->previous_controls;
    world_.services().display = parts_->previous_display;
  }
  parts_.reset();  // GL and audio go before SDL does
  SDL_Quit();
}

bool WindowLoop::open() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
    failure_ = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return false;
  }
  // Without a display SDL falls back to drawing offscreen: a window nobody can see. That is only
  // wanted when asked for (screenshot runs set SDL_VIDEODRIVER=offscreen).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
    failure_ = "no display to open a window on (SDL found none and would draw offscreen, unseen)";
    return false;
  }
  parts_ = std::make_unique<Parts>();
  // The player's display settings, unless the command line says otherwise for this run.
  const DisplaySettings kept = DisplaySettings::kept(world_.store());
  // A size asked for on the command line means a window of that size.
  const bool fullscreen = options_.fullscreen || (options_.window_width == 0 && kept.fullscreen);
  const glm::ivec2 size = options_.window_width > 0 ? glm::ivec2(options_.window_width, options_.window_height) : kept.size;
  WindowOptions wo;
  wo.icon_file = (AssetDirectory::get() / "icons" / "skyrend.png").string();
  if (size.x > 0) wo.width = size.x, wo.height = size.y;
  // No cap means no waiting for the display either: the frame rate is the machine's.
  wo.vsync = options_.frame_cap ? *options_.frame_cap != 0 : kept.vsync;
  std::string error;
  parts_->window = SdlGlWindow::create(wo, &error);
  if (!parts_->window) {
    failure_ = error;
    return false;
  }
  // Show the window at once, before the renderer's start-up work (pictures, shaders): the player
  // sees it open rather than wait on an empty desktop.
  parts_->window->make_current();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  parts_->window->swap();
  GlRendererOptions ro;
  // Frames are kept for reading back only where a picture is asked for.
  ro.keep_frame = options_.screenshot_at.has_value();
  parts_->renderer = std::make_unique<GlRenderer>(*parts_->window, ro);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) Log::warn(std::string("no sound: ") + SDL_GetError());
  parts_->audio = SdlAudioDevice::open();
  const std::filesystem::path input_file = data_dir_.empty() ? std::filesystem::path() : data_dir_ / "input.json";
  parts_->input = std::make_unique<SdlDesktopInput>(world_, InputSettings::load_or_create(input_file), input_file);
  parts_->driver = std::make_unique<FrameDriver>(world_, *parts_->renderer, *parts_->audio);
  parts_->driver->set_input(parts_->input.get());
  choose_quality();
  parts_->display = std::make_unique<SdlDisplayControl>(*parts_->window, *parts_->driver, options_.frame_cap, kept.frame_cap);
  if (fullscreen) parts_->display->set_mode(true, size);
  parts_->display->set_fps_readout(kept.fps_readout);
  PlatformServices& services = world_.services();
  parts_->previous_controls = std::exchange(services.controls, parts_->input.get());
  parts_->previous_display = std::exchange(services.display, parts_->display.get());
  if (const double interval = parts_->driver->pacer().interval(); interval > 0)
    Log::info("frames paced at " + std::to_string(std::lround(1.0 / interval)) + " per second" +
              (parts_->window->vsync() ? "" : " (the swap does not wait for the display)"));
  parts_->driver->set_overlay([p = parts_.get()](RenderList& list) {
    if (!p->display->fps_readout()) return;
    char text[32];
    std::snprintf(text, sizeof text, "%.0f fps", p->fps_smoothed);
    // The bottom left corner, under the stick: the top corners hold the pause button and coins.
    list.ui.push_back(UiDraw::label({12, list.canvas_size.y - 30}, {160, 26}, text, 20, {1, 1, 0.6f, 1},
                                    UiTextAlign::LowerLeft, 1000));
  });
  return true;
}

FrameDriver& WindowLoop::driver() { return *parts_->driver; }

void WindowLoop::choose_quality() {
  std::string reason;
  // Worked out even when another choice wins, because the log names it and GraphicsQualityChoice
  // takes it as one of its inputs.
  const GraphicsQuality automatic = default_graphics_quality(
      parts_->window->gl_renderer_name(), std::thread::hardware_concurrency(), LocalDeviceInfo::detect_memory_mb(), &reason);
  const std::string stored = keys::graphicsQuality.get(world_.store());
  GraphicsQualityChoice choice(options_.quality, automatic, stored);
  const GraphicsQuality q = choice.current(stored);
  // The command line outranks the stored setting, and stored text that does not parse as a quality
  // counts as automatic.
  const char* from = options_.quality ? "from the command line" : parse_graphics_quality(stored) ? "the player's setting" : nullptr;
  if (from)
    Log::info(std::string("graphics quality ") + graphics_quality_name(q) + " (" + from + "; automatic would be " +
              graphics_quality_name(automatic) + ": " + reason + ")");
  else
    Log::info(std::string("graphics quality ") + graphics_quality_name(q) + " (automatic: " + reason + ")");
  parts_->renderer->set_quality(q);
  // Takes the key's name as well, so that the driver can follow later changes of the stored
  // setting.
  parts_->driver->set_quality_choice(std::move(choice), keys::graphicsQuality.name);
}

int WindowLoop::run(const std::function<bool()>& stop) {
  Parts& p = *parts_;
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  bool suspended = false;
  while (!stop() && !world_.quit_requested()) {
    SDL_Event e;
    const glm::ivec2 win = p.window->window_size();
    const glm::vec2 canvas = canvas_size_for_screen(p.renderer->width(), p.renderer->height());
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) world_.request_quit();
      p.window->handle_event(e);
      // A screenshot run is timed in game seconds: holding still without focus would never get there.
      if (e.type == SDL_WINDOWEVENT && p.input->settings().pause_on_focus_loss && !options_.screenshot_at) {
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) suspended = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) suspended = false;
      }
      p.input->handle_event(e, win, canvas);
    }
    if (p.window->close_requested()) world_.request_quit();
    // The shortcuts change what the display settings show, and are kept as those are.
    if (p.input->take("fullscreen")) {
      // Through the display control, as the DISPLAY panel goes: the pacing follows the new mode's rate.
      p.display->set_mode(!p.display->fullscreen(), {0, 0});
      DisplaySettings::keep_mode(world_.store(), p.display->fullscreen());
    }
    if (p.input->take("fps")) {
      p.display->set_fps_readout(!p.display->fps_readout());
      DisplaySettings::keep_fps_readout(world_.store(), p.display->fps_readout());
    }
    if (p.input->take("quality"))
      keys::graphicsQuality.set(world_.store(), GraphicsQualityChoice::next_setting(p.renderer->quality()));
    const auto now = Clock::now();
    const double dt = std::min(0.25, std::chrono::duration<double>(now - last).count());
    last = now;
    if (suspended) {
      // Out of focus the game holds still and silent; the window keeps its last picture.
      p.audio->set_listener_paused(true);
      SDL_Delay(50);
      last = Clock::now();
      continue;
    }
    // The next frame is kept and written once drawn.
    const bool capture = p.input->take("screenshot");
    if (capture) p.renderer->set_keep_frame(true);
    p.driver->run_frame(dt);
    if (capture) {
      char name[64];
      const std::time_t wall = std::time(nullptr);
      std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S.png", std::localtime(&wall));
      const auto file = data_dir_.empty() ? std::filesystem::path(name) : data_dir_ / name;
      if (p.renderer->screenshot(file)) Log::info("screenshot saved to " + file.string());
      p.renderer->set_keep_frame(options_.screenshot_at.has_value());
    }
    if (dt > 0) p.fps_smoothed += (1.0f / static_cast<float>(dt) - p.fps_smoothed) * 0.05f;

    if (options_.screenshot_at && world_.time().real_time_since_startup() >= *options_.screenshot_at) {
      const bool ok = p.renderer->screenshot(options_.screenshot_file);
      if (!ok) Log::error("could not write the screenshot " + options_.screenshot_file);
      return ok ? 0 : 1;
    }
  }
  return 0;
}

}  // namespace sky
