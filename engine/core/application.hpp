#pragma once
// Process-wide settings the game may change: the frame-rate cap, and what platform it runs on.
namespace sky {

struct Application {
  // Frames per second the loop aims for; -1 means the display's rate (vsync) or uncapped.
  static int target_frame_rate;
  // A phone or tablet. The desktop build never is one.
  static constexpr bool is_mobile_platform() { return false; }
};

}  // namespace sky
