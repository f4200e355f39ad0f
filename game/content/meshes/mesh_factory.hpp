#pragma once
// Models the game's meshes, one family of look-alikes per function (and file): the aircraft of
// the hangar, enemies, vehicles, ships, buildings, scenery, weapons and markers. The table in
// game_mesh.cpp says which family models each GameMesh. Deterministic; each mesh is made to fit
// its box in that table and the pivots of its AircraftLayout.
#include "engine/render/mesh_data.hpp"
#include "game/content/meshes/aircraft_layout.hpp"

namespace sky {

class MeshBuilder;

class MeshFactory {
 public:
  static void helicopter_body(MeshBuilder& b, GameMesh id);
  static void helicopter_rotor(MeshBuilder& b, GameMesh id);
  static void jet(MeshBuilder& b, GameMesh id);
  static void ground_or_sea(MeshBuilder& b, GameMesh id);
  static void building(MeshBuilder& b, GameMesh id);
  static void scenery_or_prop(MeshBuilder& b, GameMesh id);
};

}  // namespace sky
