#pragma once
// In-level statistics: kills, health and the level clock shown on the HUD.
// (Skeleton: the level-play work fills in the rest.)
#include "engine/core/behaviour.hpp"

namespace sky {

class Statistics : public Behaviour {
 public:
  static constexpr const char* kClassName = "Statistics";
  static Statistics* instance;
  int myscore = 0, KillEnemyCount = 0, MissilesCountss = 0, TimerCount = 0;
  float health = 0;

  void killingEnemies() { ++KillEnemyCount; }
  void Healthh(float life) { health = life; }

  void on_created() override;
  void on_destroy() override;
};

}  // namespace sky
