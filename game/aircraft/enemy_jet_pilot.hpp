#pragma once
// The pilot of an enemy jet: pursues the player's aircraft, leading it a little, breaks off
// and climbs away at full speed when it gets too close, and fires aimed bursts while the
// player sits in a narrow cone ahead. Flies through the flight model's autopilot.
#include "engine/core/behaviour.hpp"

namespace sky {

class EnemyJetPilot : public Behaviour {
 public:
  static constexpr const char* kClassName = "EnemyJetPilot";
  float CruiseSpeed = 55;
  float AttackSpeed = 70;
  float KeepDistance = 130;  // closer than this: break off
  float BreakDistance = 650;  // fly away this far before turning in again: room to line up
  float BreakTime = 12;       // ... or at most this many seconds
  float FireDistance = 450;
  float FireCone = 6;        // half-angle, degrees
  float BurstTime = 1.2f, BurstPause = 2.6f;
  float FirstShotDelay = 2;  // seconds after start before the first burst
  bool attacking = false;    // pursuing (not breaking off)
  bool firing = false;

  static void bind(Binder<EnemyJetPilot>& b);
  void on_start() override;
  void on_update() override;

 private:
  float break_left_ = 0;
  float burst_clock_ = 0;
  float since_start_ = 0;
};

}  // namespace sky
