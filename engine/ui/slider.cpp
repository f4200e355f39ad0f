/*
 * Clamps before comparing, so pushing past an end already reached calls no listener; min_value
 * must not exceed max_value.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>

namespace sky {

void Slider::set_value_without_notify(float v) { value_ = std::clamp(v, min_value, max_value); }

void Slider::set_value(float v) {
  const float old = value_;
  set_value_without_notify(v);
  if (value_ == old) return;
  auto listeners = on_value_changed;
  for (auto& fn : listeners) fn(value_);
}

}  // namespace sky
