#pragma once
// The player's controls as a settings panel reaches them: read, apply and keep (the desktop
// keeps them in input.json), and catch the next key or gamepad button pressed for a rebind.
// The window's desktop input implements it; headless runs keep them in memory.
#include <optional>
#include <string>

#include "engine/input/control_bindings.hpp"

namespace sky {

struct CapturedInput {
  ControlDevice device = ControlDevice::Keyboard;
  std::string name;  // "Escape" on the keyboard cancels a rebind
};

class ControlSettings {
 public:
  virtual ~ControlSettings() = default;
  virtual ControlBindings current() const = 0;
  virtual ControlBindings defaults() const = 0;
  // In force from the next event, and kept; false (logged) when they could not be kept.
  virtual bool apply(const ControlBindings& bindings) = 0;
  // While capturing, the next key or button pressed goes to take_captured() instead of the game.
  virtual void begin_capture() = 0;
  virtual void end_capture() = 0;
  virtual std::optional<CapturedInput> take_captured() = 0;
};

}  // namespace sky
