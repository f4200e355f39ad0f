#pragma once
// The player's control settings, kept as input.json in the data directory: which keys do what,
// pitch inversion, the gamepad dead zone and how long a steering key takes to reach full stick.
// A missing file is written with the defaults; a field of the wrong type is reported by name
// and only that field falls back to its default (the file is left for the player to fix).
// Saving keeps whatever else the file holds.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/input/control_bindings.hpp"
#include "engine/input/key_stick_ramp.hpp"

namespace sky {

struct InputSettings {
  bool invert_pitch = false;
  float dead_zone = 0.15f;
  bool pause_on_focus_loss = true;
  // Seconds a held steering key takes to ease the stick to full deflection (0: at once); files
  // written before the setting existed read the default.
  float key_steer_ramp_seconds = KeyStickRamp::kDefaultRampSeconds;
  // Action -> SDL key names ("Space", "Left Shift", "F"). Actions: stick_left, stick_right,
  // stick_up, stick_down, fire_gun, fire_missile, dodge, throttle_up, throttle_down, pause,
  // camera, fullscreen, screenshot, fps, quality.
  std::map<std::string, std::vector<std::string>> keys;
  // Action -> gamepad buttons in SDL's game-controller names ("a", "start", "righttrigger").
  std::map<std::string, std::vector<std::string>> pad;

  static InputSettings defaults();
  static InputSettings load_or_create(const std::filesystem::path& file);
  // The settings a file's text holds over the defaults; `source` names it in messages.
  static InputSettings parse(const std::string& text, const std::string& source);
  std::string to_json() const;
  // Writes these settings over the file's own fields, keeping any others it has, through a
  // temporary file so that a failed write never leaves half a file; false (logged) on failure.
  bool save(const std::filesystem::path& file) const;

  ControlBindings bindings() const;
  void set_bindings(const ControlBindings& b);
};

}  // namespace sky
