#pragma once
// "Player hit": the player's aircraft has lost hit points to an enemy round or blast. The HUD
// hears it to flash the screen and point toward the shooter.
#include <glm/vec3.hpp>

#include "engine/core/event_channels.hpp"
#include "engine/core/world.hpp"

namespace sky {

struct PlayerHit {
  glm::vec3 from{0.0f};  // where the shot came from (the attacker, else the aircraft itself)
  int damage = 0;
};

inline Signal<const PlayerHit&>& player_hit(World& w) { return w.events().of<PlayerHit>(); }

}  // namespace sky
