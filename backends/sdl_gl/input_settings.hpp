#pragma once
// The player's control settings, kept as input.json in the data directory: which keys do what,
// pitch inversion and the gamepad dead zone. A missing file is written with the defaults; a
// field of the wrong type is reported by name and only that field falls back to its default
// (the file is left for the player to fix).
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sky {

struct InputSettings {
  bool invert_pitch = false;
  float dead_zone = 0.15f;
  bool pause_on_focus_loss = true;
  // Action -> SDL key names ("Space", "Left Shift", "F"). Actions: stick_left, stick_right,
  // stick_up, stick_down, fire_gun, fire_missile, dodge, throttle_up, throttle_down, pause,
  // camera, fullscreen, screenshot, fps, quality.
  std::map<std::string, std::vector<std::string>> keys;

  static InputSettings defaults();
  static InputSettings load_or_create(const std::filesystem::path& file);
  // The settings a file's text holds over the defaults; `source` names it in messages.
  static InputSettings parse(const std::string& text, const std::string& source);
  std::string to_json() const;
};

}  // namespace sky
