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
// outside the view and draw the far ones coarser. Detail level k takes every 2^k-th grid point.
// A coarse level is its body (the cells off the block's border) and one strip per side joining
// the body to that side's edge, made once for every spacing the edge can take: with edge level e
// (0 to k) the strip meets every 2^e-th grid point along the edge. Two neighbours that both draw
// their shared edge at the finer level of the two (`edge_level`) meet point for point, without
// cracks, and a block among equally coarse ones needs no more than its level's own points.
struct TerrainChunk {
  static constexpr int kDetailLevels = 3;
  struct Range {
    std::size_t first = 0, count = 0;  // vertices
  };
  // Sides, as in `neighbour` and `strip`: 0 toward -z, 1 toward +x, 2 toward +z, 3 toward -x.
  static constexpr int kSides = 4;

  // Level 0 is its body alone (every grid point). For a coarse level, the strips for the edges at
  // the level itself follow its body in the buffer, so that common case is one range.
  std::array<Range, kDetailLevels> body{};
  std::array<std::array<std::array<Range, kDetailLevels>, kSides>, kDetailLevels> strip{};  // [level][side][edge]
  // Levels this block has: a block too narrow for a level (grids that are not multiples of the
  // block size) stops at the one before.
  int levels = 1;
  std::array<int, kSides> neighbour{-1, -1, -1, -1};  // index of the block beyond each side; -1 none
  glm::vec3 min{0.0f}, max{0.0f};

  // The level a side's edge is drawn at, given this block's level and its neighbour's (already
  // clamped to what each has); both blocks come to the same answer.
  static int edge_level(int level, int neighbour_level) { return level < neighbour_level ? level : neighbour_level; }
  // Calls out(range) for the ranges that draw the block at `level` (< levels) with each side's
  // edge at `edges[side]` (at most `level`), joining ranges that follow each other in the buffer.
  template <class Out>
  void ranges(int level, const std::array<int, kSides>& edges, Out&& out) const {
    const auto lv = static_cast<std::size_t>(level);
    Range run = body[lv];
    if (level > 0)
      for (std::size_t side = 0; side < kSides; ++side) {
        const Range& r = strip[lv][side][static_cast<std::size_t>(edges[side])];
        if (r.first == run.first + run.count) {
          run.count += r.count;
          continue;
        }
        if (run.count > 0) out(run);
        run = r;
      }
    if (run.count > 0) out(run);
  }
};

class TerrainMesh {
 public:
  static constexpr int kChunkCells = 8;
  // Empty for none. Every block's full detail comes first, block by block (rows of blocks from
  // -half_extent in z, each row from -half_extent in x), then the coarse levels; `chunks`
  // receives the blocks in that order.
  static MeshData build(TerrainHandle terrain, const TerrainGrid& grid = kTerrainGrid,
                        std::vector<TerrainChunk>* chunks = nullptr);
  // Heights at the grid points, row by row from -half_extent in z, each row from -half_extent in
  // x: (cells + 1)^2 values. The water shader reads them to tell shallows from the deep.
  static std::vector<float> height_samples(TerrainHandle terrain, const TerrainGrid& grid = kTerrainGrid);
};

}  // namespace sky
