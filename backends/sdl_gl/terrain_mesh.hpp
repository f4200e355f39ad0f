#pragma once
// The ground of an environment as a flat-shaded, vertex-coloured mesh sampled from
// terrain_height over the terrain grid, so the drawn ground is the ground the colliders use.
#include <vector>

#include "backends/sdl_gl/mesh_data.hpp"
#include "engine/physics/terrain_height.hpp"

namespace sky {

class TerrainMesh {
 public:
  // Empty for EnvironmentKind::None.
  static MeshData build(EnvironmentKind kind, const TerrainGrid& grid = kTerrainGrid);
  // Heights at the grid points, row by row from -half_extent in z, each row from -half_extent in
  // x: (cells + 1)^2 values. The water shader reads them to tell shallows from the deep.
  static std::vector<float> height_samples(EnvironmentKind kind, const TerrainGrid& grid = kTerrainGrid);
};

}  // namespace sky
