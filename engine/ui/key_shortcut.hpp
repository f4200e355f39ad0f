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
  explicit KeyShortcut(std::string a, std::string second = {}) : action(std::move(a)), also(std::move(second)) {}
  std::string action;
  // A second action that presses it too, or empty (the pause panel's resume: pause and back).
  std::string also;
  bool matches(const std::string& name) const { return name == action || (!also.empty() && name == also); }
};

}  // namespace sky
