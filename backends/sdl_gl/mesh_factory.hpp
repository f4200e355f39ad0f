#pragma once
// Builds every generated mesh: the aircraft of the hangar, enemies, vehicles, ships, buildings,
// scenery, weapons and markers. Deterministic; each mesh is made to fit mesh_bounds() and the
// pivots of its AircraftLayout.
#include "backends/sdl_gl/mesh_data.hpp"
#include "engine/render/mesh_id.hpp"

namespace sky {

class MeshBuilder;

class MeshFactory {
 public:
  static MeshData build(MeshId id);

 private:
  // Split by family to keep each file readable.
  static void helicopter_body(MeshBuilder& b, MeshId id);
  static void helicopter_rotor(MeshBuilder& b, MeshId id);
  static void jet(MeshBuilder& b, MeshId id);
  static void ground_or_sea(MeshBuilder& b, MeshId id);
  static void building(MeshBuilder& b, MeshId id);
  static void scenery_or_prop(MeshBuilder& b, MeshId id);
};

}  // namespace sky
