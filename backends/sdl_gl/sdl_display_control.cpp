/*
 * Passes mode and vsync changes on to the window and keeps the frame driver's pacing in step with
 * them. Each setter calls update_pacing(), which rebuilds all the inputs from the window's present
 * state and the caps, so nothing stale is carried over.
 */
#include "backends/sdl_gl/sdl_display_control.hpp"

#include "backends/sdl_gl/sdl_gl_window.hpp"
#include "engine/core/application.hpp"
#include "engine/core/frame_driver.hpp"
#include "engine/core/log.hpp"

namespace sky {

SdlDisplayControl::SdlDisplayControl(SdlGlWindow& window, FrameDriver& driver, std::optional<int> command_line_cap, int frame_cap)
    : window_(window), driver_(driver), command_line_cap_(command_line_cap), cap_(frame_cap) {
  update_pacing();
}

std::vector<glm::ivec2> SdlDisplayControl::window_sizes() const { return window_.display_sizes(); }
bool SdlDisplayControl::fullscreen() const { return window_.fullscreen(); }
glm::ivec2 SdlDisplayControl::size() const { return window_.window_size(); }
bool SdlDisplayControl::vsync() const { return window_.vsync(); }

void SdlDisplayControl::set_mode(bool fullscreen, glm::ivec2 size) {
  window_.set_mode(fullscreen, size);
  // The refresh rate may differ in the new mode.
  update_pacing();
}

bool SdlDisplayControl::set_vsync(bool on) {
  const bool ok = window_.set_vsync(on);
  // Runs even if the switch failed, since pacing() asks the window which vsync state holds.
  update_pacing();
  return ok;
}

void SdlDisplayControl::set_frame_cap(int per_second) {
  cap_ = per_second;
  if (command_line_cap_) Log::once("display.cap", "the frame-rate cap of the command line stays in force for this run", LogLevel::Info);
  update_pacing();
}

// A command line cap wins: 60 there and a cap_ of 144 give 60. Without one, 144 gives 144, and a
// negative cap_ gives no value.
FramePacer::Inputs SdlDisplayControl::pacing() const {
  FramePacer::Inputs in;
  // The player's cap counts as a command line one would: 0 lifts the game's own pacing too.
  in.command_line_cap = command_line_cap_ ? command_line_cap_ : cap_ >= 0 ? std::optional<int>(cap_) : std::nullopt;
  in.game_cap = Application::target_frame_rate;
  in.refresh_hz = window_.refresh_rate();
  in.vsync = window_.vsync();
  return in;
}

void SdlDisplayControl::update_pacing() { driver_.set_pacing(pacing()); }

}  // namespace sky
