#pragma once
// An on-screen button of the touch-control layer ("Fire1", "Fire4", "Roll"): while a pointer or
// finger holds it, the named button of the input layer is held.
#include <string>

#include "engine/core/behaviour.hpp"

namespace sky {

class TouchButton : public Behaviour {
 public:
  static constexpr const char* kClassName = "TouchButton";
  TouchButton() = default;
  explicit TouchButton(std::string name) : button(std::move(name)) {}
  std::string button;
  bool held = false;  // kept by the pointer router

  void on_disable() override;
};

}  // namespace sky
