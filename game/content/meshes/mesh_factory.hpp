#pragma once
// Builds every generated mesh: the aircraft of the hangar, enemies, vehicles, ships, buildings,
// scenery, weapons and markers. Deterministic; each mesh is made to fit mesh_bounds() and the
// pivots of its AircraftLayout.
#include "engine/render/mesh_data.hpp"
#include "game/content/meshes/aircraft_layout.hpp"

namespace sky {

class MeshBuilder;

class MeshFactory {
 public:
  static MeshData build(GameMesh id);

 private:
  // Split by family to keep each file readable.
  static void helicopter_body(MeshBuilder& b, GameMesh id);
  static void helicopter_rotor(MeshBuilder& b, GameMesh id);
  static void jet(MeshBuilder& b, GameMesh id);
  static void ground_or_sea(MeshBuilder& b, GameMesh id);
  static void building(MeshBuilder& b, GameMesh id);
  static void scenery_or_prop(MeshBuilder& b, GameMesh id);
};

}  // namespace sky
