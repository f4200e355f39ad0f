/*
 * Holds one constant layout for each player and enemy aircraft and hands them out by reference.
 * Two builder functions derive the rest from a few points, so a table entry lists only its body
 * mesh and positions in body space. The order of the player table is the hangar index.
 */
#include "game/content/meshes/aircraft_layout.hpp"

namespace sky {
namespace {

AircraftLayout heli(GameMesh body, glm::vec3 main_pivot, float radius, glm::vec3 tail_pivot, glm::vec3 gun,
                    glm::vec3 pylon) {
  AircraftLayout l;
  l.helicopter = true;
  l.body = body;
  l.main_rotor = static_cast<GameMesh>(static_cast<int>(body) + 1);
  l.tail_rotor = static_cast<GameMesh>(static_cast<int>(body) + 2);
  l.main_rotor_pivot = main_pivot;
  l.main_rotor_radius = radius;
  l.tail_rotor_pivot = tail_pivot;
  l.gun_muzzle = gun;
  l.missile_pylons = {glm::vec3(-pylon.x, pylon.y, pylon.z), pylon};
  return l;
}

// The rotor meshes stay None and `helicopter` stays false, as the struct's defaults have it.
AircraftLayout jet(GameMesh body, glm::vec3 gun, glm::vec3 pylon, glm::vec3 exhaust) {
  AircraftLayout l;
  l.body = body;
  l.gun_muzzle = gun;
  l.missile_pylons = {glm::vec3(-pylon.x, pylon.y, pylon.z), pylon};
  l.exhaust = exhaust;
  return l;
}

// The generated meshes are modelled around these numbers; change both together.
const std::array<AircraftLayout, kPlayerAircraftCount> kPlayers = {
    heli(GameMesh::Player0Body, {0, 2.0f, 0.3f}, 6.5f, {0.45f, 1.5f, -7.3f}, {0, -1.15f, 4.0f}, {2.3f, -0.35f, 0.6f}),
    heli(GameMesh::Player1Body, {0, 1.9f, 0.0f}, 5.5f, {0.35f, 1.05f, -6.5f}, {0, -0.9f, 2.6f}, {1.6f, -0.6f, 0.3f}),
    heli(GameMesh::Player2Body, {0, 2.4f, 0.0f}, 7.5f, {0.6f, 2.0f, -8.4f}, {0, -1.35f, 4.6f}, {2.9f, -0.2f, 0.3f}),
    heli(GameMesh::Player3Body, {0, 2.1f, 0.2f}, 6.0f, {0.0f, 1.1f, -6.7f}, {0, -1.05f, 3.9f}, {2.1f, -0.3f, 0.4f}),
    heli(GameMesh::Player4Body, {0, 2.2f, 0.0f}, 6.8f, {0.5f, 1.7f, -7.7f}, {0, -1.1f, 4.3f}, {2.5f, -0.3f, 0.4f}),
    heli(GameMesh::Player5Body, {0, 2.0f, 0.0f}, 6.2f, {-0.45f, 1.5f, -7.1f}, {0, -1.0f, 4.1f}, {2.7f, -0.25f, 0.3f}),
    jet(GameMesh::Player6Body, {0.9f, 0.35f, 6.2f}, {3.4f, -0.55f, -1.2f}, {0, 0.1f, -8.3f}),
    jet(GameMesh::Player7Body, {-0.9f, 0.3f, 6.6f}, {3.8f, -0.55f, -1.0f}, {0, 0.15f, -8.6f}),
};

const AircraftLayout kEnemyHeli =
    heli(GameMesh::EnemyHeliBody, {0, 2.3f, 0.0f}, 7.0f, {0.55f, 1.9f, -8.1f}, {0, -1.2f, 4.6f}, {2.6f, -0.2f, 0.2f});
const AircraftLayout kEnemyJet = jet(GameMesh::EnemyJet, {0.8f, 0.3f, 6.0f}, {3.3f, -0.5f, -1.0f}, {0, 0.1f, -8.0f});

}  // namespace

const AircraftLayout& player_aircraft_layout(int index) {
  // The table has exactly kPlayerAircraftCount slots. With fewer entries it would still compile
  // and end in default layouts without a body mesh.
  return kPlayers[index >= 0 && index < kPlayerAircraftCount ? index : 0];
}
const AircraftLayout& enemy_helicopter_layout() { return kEnemyHeli; }
const AircraftLayout& enemy_jet_layout() { return kEnemyJet; }

glm::vec3 tank_turret_pivot() { return {0.0f, 1.8f, -0.3f}; }

}  // namespace sky
