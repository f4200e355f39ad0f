#pragma once
// Releases a level's second wave (LevelManager.enableSecondaryEnemies) when its condition
// holds: enough kills, enough time since the level was activated, or the player close to a
// point. Sits on the level object, so it starts with the level.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"

namespace sky {

class SecondWaveTrigger : public Behaviour {
 public:
  static constexpr const char* kClassName = "SecondWaveTrigger";
  enum class Kind { Kills, Time, Zone };

  Kind kind = Kind::Kills;
  int kills = 0;
  float seconds = 0;
  glm::vec3 zoneCentre{0};
  float zoneRadius = 0;
  float elapsed = 0;
  bool released = false;

  static void bind(Binder<SecondWaveTrigger>& b);
  void on_update() override;
};

}  // namespace sky
