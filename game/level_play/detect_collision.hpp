#pragma once
// The first-level checkpoint: the player's aircraft flying into it brings on the fire stage of
// the tutorial.
#include "engine/core/behaviour.hpp"

namespace sky {

class detectCollision : public Behaviour {
 public:
  static constexpr const char* kClassName = "detectCollision";
  void on_trigger_enter(GameObject& other) override;
};

}  // namespace sky
