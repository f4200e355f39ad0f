#pragma once
// Every mesh of this game: the aircraft of the hangar, enemies, vehicles, ships, buildings,
// scenery, weapons and markers. All are generated at set-up (low-poly, vertex-coloured) and
// registered with the engine's MeshRegistry under a stable lower-case name ("tank_hull"), which
// data files use. Moving parts (rotors, a tank's turret) are meshes of their own: the world draws
// them as children with their own transforms so that they can turn.
//
// To add a mesh: a name here, a row in the table of game_mesh.cpp (its data-file name, the
// MeshFactory family that models it, its collider box), and its shape in that family.
//
// Mesh space: metres, Y up, Z forward (the nose), X right; the origin is the centre of mass for
// aircraft and the ground contact point for vehicles, ships, buildings and scenery.
#include <cstdint>

#include "engine/render/mesh_registry.hpp"

namespace sky {

enum class GameMesh : std::uint16_t {
  None,
  // Player aircraft by hangar index: 0-5 attack helicopters, 6-7 jets. The factory counts on
  // body, main rotor and tail rotor following each other.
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

// The registered handle of a game mesh (none for GameMesh::None); registers the game's meshes on
// first use, so tests that build scenes by hand draw the same meshes as the game.
MeshHandle mesh(GameMesh m);
// The box a collider for the mesh should use; the generated meshes are built to fit it.
MeshBounds mesh_bounds(GameMesh m);
// Adds every GameMesh to the MeshRegistry (once; later calls do nothing).
void register_game_meshes();

}  // namespace sky
