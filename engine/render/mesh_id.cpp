/*
 * Holds the fixed tables that give a mesh its name, its box and, for aircraft, its attachment
 * points. Only the order of the MeshId enum ties them together: names are indexed by the id's
 * number, and heli derives the rotor ids from the body's. Lookups have fallbacks: a bad id gives
 * "none" or a unit cube, a bad player index gives aircraft 0, and only an unknown name gives
 * nothing. Adding or moving a mesh therefore means changing the enum, the names and mesh_bounds
 * together.
 */
#include "engine/render/mesh_id.hpp"

namespace sky {
namespace {

// Must follow the MeshId order exactly: entry 0 is "none", entry 1 "player0_body", entry 19
// "player6_body". Too many names fail to compile, but too few compile and leave empty names at the
// end.
constexpr std::array<std::string_view, kMeshCount> kNames = {
    "none",
    "player0_body", "player0_main_rotor", "player0_tail_rotor",
    "player1_body", "player1_main_rotor", "player1_tail_rotor",
    "player2_body", "player2_main_rotor", "player2_tail_rotor",
    "player3_body", "player3_main_rotor", "player3_tail_rotor",
    "player4_body", "player4_main_rotor", "player4_tail_rotor",
    "player5_body", "player5_main_rotor", "player5_tail_rotor",
    "player6_body",
    "player7_body",
    "enemy_heli_body", "enemy_heli_main_rotor", "enemy_heli_tail_rotor",
    "enemy_jet",
    "tank_hull", "tank_turret",
    "truck",
    "anti_air_gun",
    "warship",
    "patrol_boat",
    "building_hangar", "building_tower", "building_barracks", "building_bunker", "building_fuel_tank",
    "building_radar", "building_house", "building_warehouse",
    "tree_pine", "tree_round", "palm_tree", "rock", "cactus", "helipad",
    "missile", "bullet", "waypoint_ring", "rotor_disc",
    "crate", "coin_pickup",
    "cube", "sphere",
};

// Positions are in the body mesh's own space. The pylon is given for the +x side only and mirrored
// for the other, so {2.3, -0.35, 0.6} yields {-2.3, -0.35, 0.6} first and then itself.
AircraftLayout heli(MeshId body, glm::vec3 main_pivot, float radius, glm::vec3 tail_pivot, glm::vec3 gun,
                    glm::vec3 pylon) {
  AircraftLayout l;
  l.helicopter = true;
  l.body = body;
  // Relies on the enum listing body, main rotor and tail rotor in a row; a value inserted between
  // them would silently attach the wrong mesh.
  l.main_rotor = static_cast<MeshId>(static_cast<int>(body) + 1);
  l.tail_rotor = static_cast<MeshId>(static_cast<int>(body) + 2);
  l.main_rotor_pivot = main_pivot;
  l.main_rotor_radius = radius;
  l.tail_rotor_pivot = tail_pivot;
  l.gun_muzzle = gun;
  l.missile_pylons = {glm::vec3(-pylon.x, pylon.y, pylon.z), pylon};
  return l;
}

// Leaves the helicopter flag and the rotor fields at their defaults. The gun is not mirrored, so
// its x picks one side: 0.9 for player 6, -0.9 for player 7.
AircraftLayout jet(MeshId body, glm::vec3 gun, glm::vec3 pylon, glm::vec3 exhaust) {
  AircraftLayout l;
  l.body = body;
  l.gun_muzzle = gun;
  l.missile_pylons = {glm::vec3(-pylon.x, pylon.y, pylon.z), pylon};
  l.exhaust = exhaust;
  return l;
}

// The generated meshes are modelled around these numbers; change both together.
const std::array<AircraftLayout, kPlayerAircraftCount> kPlayers = {
    heli(MeshId::Player0Body, {0, 2.0f, 0.3f}, 6.5f, {0.45f, 1.5f, -7.3f}, {0, -1.15f, 4.0f}, {2.3f, -0.35f, 0.6f}),
    heli(MeshId::Player1Body, {0, 1.9f, 0.0f}, 5.5f, {0.35f, 1.05f, -6.5f}, {0, -0.9f, 2.6f}, {1.6f, -0.6f, 0.3f}),
    heli(MeshId::Player2Body, {0, 2.4f, 0.0f}, 7.5f, {0.6f, 2.0f, -8.4f}, {0, -1.35f, 4.6f}, {2.9f, -0.2f, 0.3f}),
    heli(MeshId::Player3Body, {0, 2.1f, 0.2f}, 6.0f, {0.0f, 1.1f, -6.7f}, {0, -1.05f, 3.9f}, {2.1f, -0.3f, 0.4f}),
    heli(MeshId::Player4Body, {0, 2.2f, 0.0f}, 6.8f, {0.5f, 1.7f, -7.7f}, {0, -1.1f, 4.3f}, {2.5f, -0.3f, 0.4f}),
    heli(MeshId::Player5Body, {0, 2.0f, 0.0f}, 6.2f, {-0.45f, 1.5f, -7.1f}, {0, -1.0f, 4.1f}, {2.7f, -0.25f, 0.3f}),
    jet(MeshId::Player6Body, {0.9f, 0.35f, 6.2f}, {3.4f, -0.55f, -1.2f}, {0, 0.1f, -8.3f}),
    jet(MeshId::Player7Body, {-0.9f, 0.3f, 6.6f}, {3.8f, -0.55f, -1.0f}, {0, 0.15f, -8.6f}),
};

// Uses the same builder as the players, so the enemy rotor ids must also directly follow
// EnemyHeliBody.
const AircraftLayout kEnemyHeli =
    heli(MeshId::EnemyHeliBody, {0, 2.3f, 0.0f}, 7.0f, {0.55f, 1.9f, -8.1f}, {0, -1.2f, 4.6f}, {2.6f, -0.2f, 0.2f});
const AircraftLayout kEnemyJet = jet(MeshId::EnemyJet, {0.8f, 0.3f, 6.0f}, {3.3f, -0.5f, -1.0f}, {0, 0.1f, -8.0f});

// Takes half sizes, not full ones: a half of 0.5 spans 1 unit.
MeshBounds box(glm::vec3 center, glm::vec3 half) { return {center, half}; }

}  // namespace

std::string_view mesh_name(MeshId id) {
  const int i = static_cast<int>(id);
  // The range check keeps a number cast to MeshId from reading past the table.
  return i >= 0 && i < kMeshCount ? kNames[i] : std::string_view("none");
}

// A linear scan with an exact, case-sensitive match. The text "none" is a real entry, so it
// returns an id rather than nullopt; callers wanting a drawable mesh must check for that too.
std::optional<MeshId> mesh_from_name(std::string_view name) {
  for (int i = 0; i < kMeshCount; ++i)
    if (kNames[i] == name) return static_cast<MeshId>(i);
  return std::nullopt;
}

const AircraftLayout& player_aircraft_layout(int index) {
  // Returning aircraft 0 for a bad index keeps the reference valid.
  return kPlayers[index >= 0 && index < kPlayerAircraftCount ? index : 0];
}
const AircraftLayout& enemy_helicopter_layout() { return kEnemyHeli; }
const AircraftLayout& enemy_jet_layout() { return kEnemyJet; }

// Boxes are typed in by hand from the mesh's own space, as centre and half size, and nothing here
// recomputes them, so a remodelled mesh needs new numbers. Player0Body, for instance, spans y from
// 0.58 - 2.13 = -1.55 up to 2.71.
MeshBounds mesh_bounds(MeshId id) {
  switch (id) {
    case MeshId::Player0Body: return box({0.0f, 0.58f, -1.42f}, {2.76f, 2.13f, 6.44f});
    // In x and z a main rotor's half size equals the radius given to heli for that aircraft, 6.5
    // here; keep the two equal.
    case MeshId::Player0MainRotor: return box({0.0f, 0.13f, 0.0f}, {6.5f, 0.18f, 6.5f});
    // Thin in x where the main rotor is thin in y, because it spins about the sideways axis.
    case MeshId::Player0TailRotor: return box({0.0f, 0.0f, 0.0f}, {0.14f, 1.48f, 1.48f});
    case MeshId::Player1Body: return box({0.0f, 0.37f, -1.77f}, {2.06f, 1.89f, 5.29f});
    case MeshId::Player1MainRotor: return box({0.0f, 0.13f, 0.0f}, {5.5f, 0.18f, 5.5f});
    case MeshId::Player1TailRotor: return box({0.0f, 0.0f, 0.0f}, {0.14f, 1.36f, 1.36f});
    case MeshId::Player2Body: return box({0.0f, 0.7f, -1.87f}, {3.36f, 2.5f, 7.09f});
    case MeshId::Player2MainRotor: return box({0.0f, 0.13f, 0.0f}, {7.5f, 0.18f, 7.5f});
    case MeshId::Player2TailRotor: return box({0.0f, 0.0f, 0.0f}, {0.14f, 1.6f, 1.6f});
    case MeshId::Player3Body: return box({0.0f, 0.38f, -1.65f}, {2.56f, 1.93f, 6.07f});
    case MeshId::Player3MainRotor: return box({0.0f, 0.13f, 0.0f}, {6.0f, 0.18f, 6.0f});
    case MeshId::Player3TailRotor: return box({0.0f, 0.0f, 0.0f}, {0.14f, 0.62f, 0.62f});
    case MeshId::Player4Body: return box({0.0f, 0.65f, -1.71f}, {2.96f, 2.27f, 6.54f});
    case MeshId::Player4MainRotor: return box({0.0f, 0.13f, 0.0f}, {6.8f, 0.18f, 6.8f});
    case MeshId::Player4TailRotor: return box({0.0f, 0.0f, 0.0f}, {0.14f, 1.52f, 1.52f});
    case MeshId::Player5Body: return box({0.0f, 0.6f, -1.52f}, {3.16f, 2.11f, 6.14f});
    case MeshId::Player5MainRotor: return box({0.0f, 0.13f, 0.0f}, {6.2f, 0.18f, 6.2f});
    case MeshId::Player5TailRotor: return box({0.0f, 0.0f, 0.0f}, {0.14f, 1.44f, 1.44f});
    case MeshId::Player6Body: return box({0.0f, 1.03f, -0.02f}, {5.65f, 1.68f, 8.32f});
    case MeshId::Player7Body: return box({0.0f, 1.03f, 0.04f}, {6.25f, 1.68f, 8.66f});
    case MeshId::EnemyHeliBody: return box({0.0f, 0.68f, -1.77f}, {3.06f, 2.43f, 6.89f});
    case MeshId::EnemyHeliMainRotor: return box({0.0f, 0.13f, 0.0f}, {7.0f, 0.18f, 7.0f});
    case MeshId::EnemyHeliTailRotor: return box({0.0f, 0.0f, 0.0f}, {0.14f, 1.54f, 1.54f});
    case MeshId::EnemyJet: return box({0.0f, 1.03f, 0.02f}, {5.45f, 1.68f, 8.08f});
    case MeshId::TankHull: return box({0.0f, 0.88f, 0.05f}, {1.8f, 0.88f, 3.55f});
    // The box runs in z from -1.61 to 4.91, so its centre is well ahead of the mesh origin; do not
    // turn the turret about the centre.
    case MeshId::TankTurret: return box({0.0f, 0.5f, 1.65f}, {1.3f, 0.5f, 3.26f});
    case MeshId::Truck: return box({0.0f, 1.5f, 0.02f}, {1.3f, 1.5f, 3.53f});
    case MeshId::AntiAirGun: return box({0.0f, 1.33f, 0.51f}, {1.6f, 1.33f, 2.11f});
    // Reaches below the origin, 11.75 - 13.25 = -1.5, as the patrol boat does to -1, while the
    // land vehicles above start at 0.
    case MeshId::Warship: return box({0.0f, 11.75f, 1.25f}, {7.5f, 13.25f, 31.25f});
    case MeshId::PatrolBoat: return box({0.0f, 2.0f, 0.25f}, {2.4f, 3.0f, 7.25f});
    case MeshId::BuildingHangar: return box({0.0f, 6.06f, 0.02f}, {15.15f, 6.08f, 20.03f});
    case MeshId::BuildingTower: return box({0.0f, 11.1f, 0.0f}, {4.4f, 11.1f, 4.4f});
    case MeshId::BuildingBarracks: return box({0.0f, 3.2f, 0.04f}, {10.0f, 3.2f, 5.04f});
    case MeshId::BuildingBunker: return box({0.0f, 1.6f, 0.0f}, {5.0f, 1.6f, 5.0f});
    case MeshId::BuildingFuelTank: return box({0.0f, 4.2f, 0.0f}, {4.92f, 4.2f, 5.05f});
    case MeshId::BuildingRadar: return box({0.0f, 5.99f, 0.64f}, {3.8f, 5.99f, 3.64f});
    case MeshId::BuildingHouse: return box({0.0f, 3.4f, 0.0f}, {4.0f, 3.4f, 5.0f});
    case MeshId::BuildingWarehouse: return box({0.0f, 4.95f, 0.04f}, {12.0f, 4.95f, 8.04f});
    case MeshId::TreePine: return box({0.0f, 6.0f, 0.12f}, {2.44f, 6.0f, 2.38f});
    case MeshId::TreeRound: return box({0.15f, 4.4f, 0.0f}, {2.85f, 4.4f, 2.92f});
    case MeshId::PalmTree: return box({1.96f, 4.65f, 0.0f}, {3.04f, 4.69f, 3.12f});
    case MeshId::Rock: return box({0.0f, 1.55f, 0.0f}, {2.6f, 2.35f, 1.8f});
    case MeshId::Cactus: return box({-0.03f, 2.0f, 0.02f}, {1.07f, 2.0f, 0.38f});
    case MeshId::Helipad: return box({0.0f, 0.17f, 0.0f}, {10.0f, 0.17f, 10.0f});
    case MeshId::Missile: return box({0.0f, 0.0f, 0.0f}, {0.33f, 0.33f, 1.5f});
    case MeshId::Bullet: return box({-0.01f, 0.0f, 0.0f}, {0.05f, 0.06f, 0.75f});
    case MeshId::WaypointRing: return box({0.0f, 0.0f, 0.0f}, {10.8f, 10.8f, 0.69f});
    // Half size 1 in x and z, so a scale factor equals the resulting radius.
    case MeshId::RotorDisc: return box({0.0f, 0.0f, 0.0f}, {1.0f, 0.02f, 1.0f});
    case MeshId::Crate: return box({0.0f, 1.0f, 0.0f}, {1.03f, 1.0f, 1.03f});
    case MeshId::CoinPickup: return box({0.0f, 0.0f, 0.0f}, {1.5f, 1.5f, 0.22f});
    case MeshId::Cube: return box({0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
    case MeshId::Sphere: return box({0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.48f});
    // Listed without a default label, so the compiler can warn when a new mesh has no box. Both
    // leave the switch for the unit cube below, as does a number outside the enum.
    case MeshId::None:
    case MeshId::Count: break;
  }
  return box({0, 0, 0}, {0.5f, 0.5f, 0.5f});
}

// The height 1.8 lies just above the hull box's top at 0.88 + 0.88 = 1.76, so a change to the
// hull's height should move this too.
glm::vec3 tank_turret_pivot() { return {0.0f, 1.8f, -0.3f}; }

}  // namespace sky
