#pragma once
// A tutorial highlight that breathes: its picture's opacity swings between a third and full,
// twice a second, on the real clock so it keeps drawing the eye while the game is paused.
#include "engine/core/behaviour.hpp"

namespace sky {

class UiPulse : public Behaviour {
 public:
  static constexpr const char* kClassName = "UiPulse";
  float periodSeconds = 0.5f;
  void on_update() override;
};

}  // namespace sky
