#pragma once
// Every mesh the renderer can draw. All are generated at start-up (low-poly, vertex-coloured), so
// a mesh is named by id, never by file. Moving parts (rotors, a tank's turret) are meshes of their
// own: the world draws them as children with their own transforms so that they can turn.
//
// Mesh space: metres, Y up, Z forward (the nose), X right; the origin is the centre of mass for
// aircraft and the ground contact point for vehicles, ships, buildings and scenery.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

namespace sky {

enum class MeshId : std::uint16_t {
  None,
  // Player aircraft by hangar index: 0-5 attack helicopters, 6-7 jets.
  Player0Body, Player0MainRotor, Player0TailRotor,
  Player1Body, Player1MainRotor, Player1TailRotor,
  Player2Body, Player2MainRotor, Player2TailRotor,
  Player3Body, Player3MainRotor, Player3TailRotor,
  Player4Body, Player4MainRotor, Player4TailRotor,
  Player5Body, Player5MainRotor, Player5TailRotor,
  Player6Body,
  Player7Body,
  // Enemies and targets.
  EnemyHeliBody, EnemyHeliMainRotor, EnemyHeliTailRotor,
  EnemyJet,
  TankHull, TankTurret,
  Truck,
  AntiAirGun,
  Warship,
  PatrolBoat,
  // Buildings.
  BuildingHangar, BuildingTower, BuildingBarracks, BuildingBunker, BuildingFuelTank, BuildingRadar,
  BuildingHouse, BuildingWarehouse,
  // Scenery.
  TreePine, TreeRound, PalmTree, Rock, Cactus, Helipad,
  // Weapons and effects.
  Missile, Bullet, WaypointRing, RotorDisc,
  // Pickups.
  Crate, CoinPickup,
  // Plain shapes for debugging and simple props (unit size, centred).
  Cube, Sphere,
  Count
};

inline constexpr int kMeshCount = static_cast<int>(MeshId::Count);
inline constexpr int kPlayerAircraftCount = 8;
inline constexpr int kPlayerHelicopterCount = 6;

// Stable lower-case names for data files ("player0_body", "tank_hull", ...).
std::string_view mesh_name(MeshId id);
std::optional<MeshId> mesh_from_name(std::string_view name);

// Half the size of the mesh's axis-aligned box and the box centre, in mesh space: what a box
// collider for the object should use. The generated meshes are built to fit these.
struct MeshBounds {
  glm::vec3 center{0.0f};
  glm::vec3 half_extents{0.5f};
};
MeshBounds mesh_bounds(MeshId id);

// How an aircraft is put together: which meshes, where the rotors turn (pivots in body space,
// axes as unit vectors in body space), where the gun fires from and where missiles hang.
// A jet has no rotors (MeshId::None).
struct AircraftLayout {
  bool helicopter = false;
  MeshId body = MeshId::None;
  MeshId main_rotor = MeshId::None;
  MeshId tail_rotor = MeshId::None;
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
