#pragma once
// A registered ground as a flat-shaded mesh sampled from terrain_height over the terrain grid and
// painted with the ground's colour, so the drawn ground is the ground the colliders use.
#include <vector>

#include "engine/render/mesh_data.hpp"
#include "engine/physics/terrain_height.hpp"

namespace sky {

// A square block of the terrain's triangles (consecutive in the vertex list) and its box, so the
// renderer can skip the blocks outside the view.
struct TerrainChunk {
  std::size_t first = 0, count = 0;  // vertices
  glm::vec3 min{0.0f}, max{0.0f};
};

class TerrainMesh {
 public:
  static constexpr int kChunkCells = 8;
  // Empty for none. Vertices come block by block; `chunks` receives the blocks.
  static MeshData build(TerrainHandle terrain, const TerrainGrid& grid = kTerrainGrid,
                        std::vector<TerrainChunk>* chunks = nullptr);
  // Heights at the grid points, row by row from -half_extent in z, each row from -half_extent in
  // x: (cells + 1)^2 values. The water shader reads them to tell shallows from the deep.
  static std::vector<float> height_samples(TerrainHandle terrain, const TerrainGrid& grid = kTerrainGrid);
};

}  // namespace sky
