/*
 * Steps a linear travel per axis toward the held keys and squares it only on reading, so the curve
 * never feeds back into the next step.
 */
#include "engine/input/key_stick_ramp.hpp"

#include <algorithm>
#include <cmath>

namespace sky {

void KeyStickRamp::set_ramp_seconds(float seconds) {
  // Clamping alone would let NaN through into every later step.
  ramp_seconds_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, kMaxRampSeconds) : kDefaultRampSeconds;
}

glm::vec2 KeyStickRamp::update(glm::vec2 held, float dt) {
  for (int i = 0; i < 2; ++i) {
    const float want = std::clamp(held[i], -1.0f, 1.0f);
    float& p = travel_[i];
    if (ramp_seconds_ <= 0) {
      p = want;
      continue;
    }
    const bool outward = want != 0 && (p == 0 || (want > 0) == (p > 0));
    // Negative dt counts as zero, keeping the clamp bounds below ordered; with a 0.5 s ramp, dt
    // 0.1 steps 0.2 outward or 0.8 back.
    const float step = std::max(0.0f, dt) / ramp_seconds_ * (outward ? 1.0f : kReturnSpeedUp);
    // Heading back (released, or the other key) stops at centre for this frame.
    const float goal = outward ? want : 0.0f;
    p += std::clamp(goal - p, -step, step);
  }
  return stick();
}

glm::vec2 KeyStickRamp::stick() const {
  // Squaring loses the sign, so it is copied back: travel -0.5 gives -0.25.
  return {std::copysign(travel_.x * travel_.x, travel_.x), std::copysign(travel_.y * travel_.y, travel_.y)};
}

}  // namespace sky
