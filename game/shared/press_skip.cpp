#include "game/shared/press_skip.hpp"

#include "engine/core/world.hpp"

namespace sky {

PressSkip::PressSkip(World& w) : world_(&w), presses_at_start_(w.input().presses()) {}

bool PressSkip::pressed() const { return world_ && world_->input().presses() != presses_at_start_; }

WaitUntil PressSkip::wait(double seconds) const {
  const double until = world_ ? world_->time().time() + seconds : 0;
  const PressSkip self = *this;
  // Same test as a plain wait of scaled seconds, so the timeline without a press is unchanged.
  return WaitUntil([self, until] { return !self.world_ || self.world_->time().time() >= until || self.pressed(); });
}

}  // namespace sky
