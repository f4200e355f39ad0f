#pragma once
// The window's display settings for the settings panel: mode and size through the window,
// vsync and the frame-rate cap through the frame driver's pacing, and the frame-rate readout
// the window draws. A cap given on the command line stays in force for the run.
#include <optional>

#include "engine/core/frame_pacer.hpp"
#include "engine/platform/display_control.hpp"

namespace sky {

class SdlGlWindow;
class FrameDriver;

class SdlDisplayControl final : public DisplayControl {
 public:
  SdlDisplayControl(SdlGlWindow& window, FrameDriver& driver, std::optional<int> command_line_cap, int frame_cap);

  std::vector<glm::ivec2> window_sizes() const override;
  bool fullscreen() const override;
  void set_mode(bool fullscreen, glm::ivec2 size) override;
  glm::ivec2 size() const override;
  bool set_vsync(bool on) override;
  bool vsync() const override;
  void set_frame_cap(int per_second) override;
  int frame_cap() const override { return cap_; }
  void set_fps_readout(bool on) override { fps_ = on; }
  bool fps_readout() const override { return fps_; }

  // The pacing the window runs at now.
  FramePacer::Inputs pacing() const;

 private:
  void update_pacing();
  SdlGlWindow& window_;
  FrameDriver& driver_;
  std::optional<int> command_line_cap_;
  int cap_ = -1;
  bool fps_ = false;
};

}  // namespace sky
