#pragma once
// Lets a keyboard or gamepad action press an on-screen button ("pause", "camera",
// "throttle_up"): the desktop input presses every active button whose shortcut matches.
#include <string>

#include "engine/core/behaviour.hpp"

namespace sky {

class KeyShortcut : public Behaviour {
 public:
  static constexpr const char* kClassName = "KeyShortcut";
  KeyShortcut() = default;
  explicit KeyShortcut(std::string a) : action(std::move(a)) {}
  std::string action;
};

}  // namespace sky
