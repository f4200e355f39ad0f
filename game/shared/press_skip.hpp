#pragma once
// Lets a player go on from a timed screen: any press of a key, mouse button, touch or gamepad
// button made after this was taken (the press that opened the screen does not count) cuts the
// screen's wait short. Without a press the waits are exactly the timed ones.
#include <cstdint>

#include "engine/core/routine.hpp"

namespace sky {

class World;

class PressSkip {
 public:
  PressSkip() = default;
  explicit PressSkip(World& w);

  // A press came since this was taken (never for one made by default).
  bool pressed() const;
  // A wait of scaled seconds that such a press ends early. Name it before `co_await`ing it.
  WaitUntil wait(double seconds) const;

 private:
  World* world_ = nullptr;
  uint64_t presses_at_start_ = 0;
};

}  // namespace sky
