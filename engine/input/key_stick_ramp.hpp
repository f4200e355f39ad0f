#pragma once
// The stick as steering keys move it. A key gives no deflection at once: the stick eases out
// toward its end over `ramp_seconds`, slowly at first (a tap is a nudge, holding for half a
// second a moderate bank), and springs back to centre four times as fast when the key is let
// go, so a released key stops steering. Crossing from one end to the other goes back through
// centre at the return speed.
#include <glm/vec2.hpp>

namespace sky {

class KeyStickRamp {
 public:
  static constexpr float kDefaultRampSeconds = 0.5f;
  static constexpr float kMaxRampSeconds = 3.0f;
  static constexpr float kReturnSpeedUp = 4.0f;  // centring is this many times faster

  explicit KeyStickRamp(float ramp_seconds = kDefaultRampSeconds) { set_ramp_seconds(ramp_seconds); }
  // 0 (or less) gives the full deflection at once, as before there was a ramp.
  void set_ramp_seconds(float seconds);
  float ramp_seconds() const { return ramp_seconds_; }

  // `held` is -1, 0 or 1 per axis (both keys of an axis held cancel to 0). Returns the stick.
  glm::vec2 update(glm::vec2 held, float dt);
  glm::vec2 stick() const;
  bool centred() const { return travel_ == glm::vec2(0); }

 private:
  float ramp_seconds_ = kDefaultRampSeconds;
  glm::vec2 travel_{0};  // -1..1 along each axis, linear in time; the stick is its square
};

}  // namespace sky
