#pragma once
// Where the parts of each aircraft mesh sit: rotor pivots, the gun's muzzle, missile pylons, the
// jet nozzle. The meshes are modelled around these numbers; change both together.
#include <array>

#include <glm/vec3.hpp>

#include "game/content/meshes/game_mesh.hpp"

namespace sky {

inline constexpr int kPlayerAircraftCount = 8;
inline constexpr int kPlayerHelicopterCount = 6;

// How an aircraft is put together: which meshes, where the rotors turn (pivots in body space,
// axes as unit vectors in body space), where the gun fires from and where missiles hang.
// A jet has no rotors (GameMesh::None).
struct AircraftLayout {
  bool helicopter = false;
  GameMesh body = GameMesh::None;
  GameMesh main_rotor = GameMesh::None;
  GameMesh tail_rotor = GameMesh::None;
  glm::vec3 main_rotor_pivot{0.0f};
  glm::vec3 main_rotor_axis{0, 1, 0};
  glm::vec3 tail_rotor_pivot{0.0f};
  glm::vec3 tail_rotor_axis{1, 0, 0};
  float main_rotor_radius = 0.0f;
  glm::vec3 gun_muzzle{0.0f};
  std::array<glm::vec3, 2> missile_pylons{};  // left, right
  glm::vec3 exhaust{0.0f};                    // jets: the nozzle, for the afterburner glow
};

// Layout of the player aircraft with hangar index 0-7; out-of-range indices give aircraft 0.
const AircraftLayout& player_aircraft_layout(int index);
const AircraftLayout& enemy_helicopter_layout();
const AircraftLayout& enemy_jet_layout();

// Where TankTurret sits on TankHull (hull space); the turret turns about Y through it.
glm::vec3 tank_turret_pivot();

}  // namespace sky
