#include "engine/render/mesh_id.hpp"

namespace sky {
namespace {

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

AircraftLayout heli(MeshId body, glm::vec3 main_pivot, float radius, glm::vec3 tail_pivot, glm::vec3 gun,
                    glm::vec3 pylon) {
  AircraftLayout l;
  l.helicopter = true;
  l.body = body;
  l.main_rotor = static_cast<MeshId>(static_cast<int>(body) + 1);
  l.tail_rotor = static_cast<MeshId>(static_cast<int>(body) + 2);
  l.main_rotor_pivot = main_pivot;
  l.main_rotor_radius = radius;
  l.tail_rotor_pivot = tail_pivot;
  l.gun_muzzle = gun;
  l.missile_pylons = {glm::vec3(-pylon.x, pylon.y, pylon.z), pylon};
  return l;
}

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

const AircraftLayout kEnemyHeli =
    heli(MeshId::EnemyHeliBody, {0, 2.3f, 0.0f}, 7.0f, {0.55f, 1.9f, -8.1f}, {0, -1.2f, 4.6f}, {2.6f, -0.2f, 0.2f});
const AircraftLayout kEnemyJet = jet(MeshId::EnemyJet, {0.8f, 0.3f, 6.0f}, {3.3f, -0.5f, -1.0f}, {0, 0.1f, -8.0f});

MeshBounds box(glm::vec3 center, glm::vec3 half) { return {center, half}; }

}  // namespace

std::string_view mesh_name(MeshId id) {
  const int i = static_cast<int>(id);
  return i >= 0 && i < kMeshCount ? kNames[i] : std::string_view("none");
}

std::optional<MeshId> mesh_from_name(std::string_view name) {
  for (int i = 0; i < kMeshCount; ++i)
    if (kNames[i] == name) return static_cast<MeshId>(i);
  return std::nullopt;
}

const AircraftLayout& player_aircraft_layout(int index) {
  return kPlayers[index >= 0 && index < kPlayerAircraftCount ? index : 0];
}
const AircraftLayout& enemy_helicopter_layout() { return kEnemyHeli; }
const AircraftLayout& enemy_jet_layout() { return kEnemyJet; }

MeshBounds mesh_bounds(MeshId id) {
  switch (id) {
    case MeshId::Player0Body: return box({0, 0.2f, -1.3f}, {2.7f, 1.9f, 6.3f});
    case MeshId::Player1Body: return box({0, 0.1f, -1.5f}, {1.9f, 1.9f, 5.3f});
    case MeshId::Player2Body: return box({0, 0.4f, -1.9f}, {3.3f, 2.3f, 7.1f});
    case MeshId::Player3Body: return box({0, 0.3f, -1.4f}, {2.5f, 2.0f, 5.8f});
    case MeshId::Player4Body: return box({0, 0.3f, -1.6f}, {2.9f, 2.0f, 6.6f});
    case MeshId::Player5Body: return box({0, 0.2f, -1.5f}, {3.1f, 1.9f, 6.1f});
    case MeshId::EnemyHeliBody: return box({0, 0.4f, -1.8f}, {3.0f, 2.3f, 7.0f});
    case MeshId::Player0MainRotor: return box({0, 0.1f, 0}, {6.5f, 0.35f, 6.5f});
    case MeshId::Player1MainRotor: return box({0, 0.1f, 0}, {5.5f, 0.35f, 5.5f});
    case MeshId::Player2MainRotor: return box({0, 0.1f, 0}, {7.5f, 0.35f, 7.5f});
    case MeshId::Player3MainRotor: return box({0, 0.1f, 0}, {6.0f, 0.35f, 6.0f});
    case MeshId::Player4MainRotor: return box({0, 0.1f, 0}, {6.8f, 0.35f, 6.8f});
    case MeshId::Player5MainRotor: return box({0, 0.1f, 0}, {6.2f, 0.35f, 6.2f});
    case MeshId::EnemyHeliMainRotor: return box({0, 0.1f, 0}, {7.0f, 0.35f, 7.0f});
    case MeshId::Player0TailRotor: return box({0, 0, 0}, {0.2f, 1.3f, 1.3f});
    case MeshId::Player1TailRotor: return box({0, 0, 0}, {0.2f, 1.0f, 1.0f});
    case MeshId::Player2TailRotor: return box({0, 0, 0}, {0.2f, 1.6f, 1.6f});
    case MeshId::Player3TailRotor: return box({0, 0, 0}, {0.2f, 0.65f, 0.65f});
    case MeshId::Player4TailRotor: return box({0, 0, 0}, {0.2f, 1.4f, 1.4f});
    case MeshId::Player5TailRotor: return box({0, 0, 0}, {0.2f, 1.2f, 1.2f});
    case MeshId::EnemyHeliTailRotor: return box({0, 0, 0}, {0.2f, 1.5f, 1.5f});
    case MeshId::Player6Body: return box({0, 0.6f, 0}, {5.6f, 2.2f, 8.3f});
    case MeshId::Player7Body: return box({0, 0.7f, 0}, {6.2f, 2.5f, 8.7f});
    case MeshId::EnemyJet: return box({0, 0.6f, 0}, {5.4f, 2.3f, 8.1f});
    case MeshId::TankHull: return box({0, 0.9f, 0}, {1.8f, 0.9f, 3.6f});
    case MeshId::TankTurret: return box({0, 0.45f, 1.4f}, {1.3f, 0.5f, 3.4f});
    case MeshId::Truck: return box({0, 1.5f, 0}, {1.3f, 1.5f, 3.6f});
    case MeshId::AntiAirGun: return box({0, 1.3f, 0.4f}, {1.6f, 1.3f, 2.2f});
    case MeshId::Warship: return box({0, 7.0f, 0}, {7.5f, 11.0f, 32.0f});
    case MeshId::PatrolBoat: return box({0, 2.0f, 0}, {2.4f, 3.0f, 7.5f});
    case MeshId::BuildingHangar: return box({0, 6.0f, 0}, {15.0f, 6.0f, 20.0f});
    case MeshId::BuildingTower: return box({0, 11.0f, 0}, {4.5f, 11.0f, 4.5f});
    case MeshId::BuildingBarracks: return box({0, 3.2f, 0}, {10.0f, 3.2f, 5.0f});
    case MeshId::BuildingBunker: return box({0, 1.6f, 0}, {5.0f, 1.6f, 5.0f});
    case MeshId::BuildingFuelTank: return box({0, 4.2f, 0}, {5.0f, 4.2f, 5.0f});
    case MeshId::BuildingRadar: return box({0, 6.5f, 0}, {4.0f, 6.5f, 4.0f});
    case MeshId::BuildingHouse: return box({0, 3.5f, 0}, {4.0f, 3.5f, 5.0f});
    case MeshId::BuildingWarehouse: return box({0, 5.0f, 0}, {12.0f, 5.0f, 8.0f});
    case MeshId::TreePine: return box({0, 6.0f, 0}, {2.5f, 6.0f, 2.5f});
    case MeshId::TreeRound: return box({0, 4.5f, 0}, {3.0f, 4.5f, 3.0f});
    case MeshId::PalmTree: return box({0.9f, 5.0f, 0}, {3.5f, 5.0f, 3.0f});
    case MeshId::Rock: return box({0, 2.0f, 0}, {3.0f, 2.0f, 2.5f});
    case MeshId::Cactus: return box({0, 2.0f, 0}, {1.2f, 2.0f, 0.4f});
    case MeshId::Helipad: return box({0, 0.15f, 0}, {10.0f, 0.15f, 10.0f});
    case MeshId::Missile: return box({0, 0, 0}, {0.45f, 0.45f, 1.5f});
    case MeshId::Bullet: return box({0, 0, 0}, {0.06f, 0.06f, 0.75f});
    case MeshId::WaypointRing: return box({0, 0, 0}, {10.8f, 10.8f, 0.8f});
    case MeshId::RotorDisc: return box({0, 0, 0}, {1.0f, 0.02f, 1.0f});
    case MeshId::Crate: return box({0, 1.0f, 0}, {1.0f, 1.0f, 1.0f});
    case MeshId::CoinPickup: return box({0, 0, 0}, {1.5f, 1.5f, 0.2f});
    case MeshId::Cube: return box({0, 0, 0}, {0.5f, 0.5f, 0.5f});
    case MeshId::Sphere: return box({0, 0, 0}, {0.5f, 0.5f, 0.5f});
    case MeshId::None:
    case MeshId::Count: break;
  }
  return box({0, 0, 0}, {0.5f, 0.5f, 0.5f});
}

glm::vec3 tank_turret_pivot() { return {0.0f, 1.8f, -0.3f}; }

}  // namespace sky
