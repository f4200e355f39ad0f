#pragma once
// A UI slider (volumes, sensitivity) and, with `is_scrollbar`, a scroll bar.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"

namespace sky {

class Slider : public Behaviour {
 public:
  static constexpr const char* kClassName = "Slider";
  float min_value = 0, max_value = 1;
  bool is_scrollbar = false;
  bool interactable = true;
  bool show_handle = true;  // off for bars that only show a value (progress, stats)
  // Picture of the knob (a registered name); empty draws a plain disc.
  std::string knob_sprite;
  // Chosen with the keyboard or gamepad (left and right then move it): drawn with a ring.
  bool focused = false;

  float value() const { return value_; }
  // Clamps to the range and tells listeners when the value changed.
  void set_value(float v);
  void set_value_without_notify(float v);
  std::vector<std::function<void(float)>> on_value_changed;

 private:
  float value_ = 0;
};

}  // namespace sky
