#pragma once
// A crash zone: the player's aircraft touching it brings up the level-failed panel (only the
// panel: the level flow's game over is not started).
#include "engine/core/behaviour.hpp"

namespace sky {

class LevelCrachFail : public Behaviour {
 public:
  static constexpr const char* kClassName = "LevelCrachFail";
  void on_collision_enter(const Collision& c) override;
};

}  // namespace sky
