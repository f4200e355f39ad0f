#pragma once
// A registered ground as a flat-shaded mesh sampled from terrain_height over the terrain grid and
// painted with the ground's colour, so the drawn ground is the ground the colliders use. Each
// block also comes coarser, for the distance.
#include <array>
#include <vector>

#include "engine/render/mesh_data.hpp"
#include "engine/physics/terrain_height.hpp"

namespace sky {

// A square block of the terrain's triangles and its box, so the renderer can skip the blocks
// outside the view and draw the far ones coarser. Detail level k takes every 2^k-th grid point
// inside the block but every point along its border, so blocks of any two levels meet edge to
// edge without cracks. A level the block is too small for repeats the level before it.
struct TerrainChunk {
  static constexpr int kDetailLevels = 3;
  std::array<std::size_t, kDetailLevels> first{}, count{};  // vertices, consecutive per level
  glm::vec3 min{0.0f}, max{0.0f};
};

class TerrainMesh {
 public:
  static constexpr int kChunkCells = 8;
  // Empty for none. Vertices come level by level, each level block by block (rows of blocks
  // from -half_extent in z, each row from -half_extent in x); `chunks` receives the blocks in
  // that order.
  static MeshData build(TerrainHandle terrain, const TerrainGrid& grid = kTerrainGrid,
                        std::vector<TerrainChunk>* chunks = nullptr);
  // Heights at the grid points, row by row from -half_extent in z, each row from -half_extent in
  // x: (cells + 1)^2 values. The water shader reads them to tell shallows from the deep.
  static std::vector<float> height_samples(TerrainHandle terrain, const TerrainGrid& grid = kTerrainGrid);
};

}  // namespace sky
