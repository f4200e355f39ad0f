// The drawn ground lies on the same heights the physics uses (shown on the game's grounds).
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/terrain_height.hpp"
#include "engine/render/terrain_mesh.hpp"
#include "game/content/terrains/game_terrains.hpp"

namespace sky {
namespace {

TEST(TerrainMesh, GroundMeshLiesOnTheHeightsTheCollidersUse) {
  const TerrainGrid small{400.0f, 16};
  for (GameTerrain t : {GameTerrain::Sea, GameTerrain::Green, GameTerrain::Desert}) {
    const TerrainHandle kind = terrain(t);
    std::vector<TerrainChunk> chunks;
    const MeshData m = TerrainMesh::build(kind, small, &chunks);
    ASSERT_EQ(chunks.size(), 4u);
    EXPECT_EQ(chunks[0].body[0].count, 8u * 8u * 6u);
    // Every level's vertices, the coarse ones too, are grid points on the colliders' heights.
    for (const MeshVertex& v : m.vertices) {
      ASSERT_NEAR(v.position.y, terrain_height(kind, v.position.x, v.position.z), 1e-3f);
      ASSERT_GT(v.normal.y, 0.0f) << "every ground facet faces up";
    }
    const auto h = TerrainMesh::height_samples(kind, small);
    ASSERT_EQ(h.size(), 17u * 17u);
    // Row j, column i is the point (-400 + 50 i, -400 + 50 j).
    EXPECT_FLOAT_EQ(h[3 * 17 + 5], terrain_height(kind, -400.0f + 250.0f, -400.0f + 150.0f));
  }
  EXPECT_TRUE(TerrainMesh::build(TerrainHandle{}).vertices.empty());
}

TEST(TerrainMesh, SurfaceHeightIsTheHeightOfTheDrawnFacets) {
  // Inside any drawn triangle the ground contact height is that triangle's plane, not the smooth
  // function between the grid points (which can differ by metres).
  std::vector<TerrainChunk> chunks;
  const MeshData m = TerrainMesh::build(terrain(GameTerrain::Green), kTerrainGrid, &chunks);
  ASSERT_FALSE(chunks.empty());
  const TerrainChunk& last = chunks.back();
  EXPECT_EQ(last.strip.back().back().front().first + last.strip.back().back().front().count, m.vertices.size());
  float worst = 0;
  for (std::size_t t = 0; t < last.body[0].first + last.body[0].count; t += 3 * 97) {
    const glm::vec3 c = (m.vertices[t].position + m.vertices[t + 1].position + m.vertices[t + 2].position) / 3.0f;
    worst = std::max(worst, std::abs(terrain_surface_height(terrain(GameTerrain::Green), c.x, c.z) - c.y));
  }
  EXPECT_LT(worst, 0.01f);
}

// The facets of block `c` at `level` with its sides' edges at `edges`.
std::vector<std::array<glm::vec3, 3>> facets(const MeshData& m, const TerrainChunk& c, int level,
                                             const std::array<int, TerrainChunk::kSides>& edges) {
  std::vector<std::array<glm::vec3, 3>> out;
  c.ranges(level, edges, [&](const TerrainChunk::Range& r) {
    for (std::size_t t = r.first; t < r.first + r.count; t += 3)
      out.push_back({m.vertices[t].position, m.vertices[t + 1].position, m.vertices[t + 2].position});
  });
  return out;
}

// The triangle edges used by one facet only, in grid steps, each written from its smaller end:
// the outline of what the facets cover. A crack or a hole between facets adds edges to it.
std::set<std::array<long, 4>> outline(const std::vector<std::array<glm::vec3, 3>>& tris, float step) {
  std::map<std::array<long, 4>, int> uses;
  auto grid = [&](const glm::vec3& p) {
    return std::array<long, 2>{std::lround(p.x / step), std::lround(p.z / step)};
  };
  for (const auto& t : tris)
    for (std::size_t e = 0; e < 3; ++e) {
      std::array<long, 2> a = grid(t[e]), b = grid(t[(e + 1) % 3]);
      if (b < a) std::swap(a, b);
      ++uses[{a[0], a[1], b[0], b[1]}];
    }
  std::set<std::array<long, 4>> once;
  for (const auto& [edge, n] : uses)
    if (n == 1) once.insert(edge);
  return once;
}

TEST(TerrainMesh, BlocksOfAnyTwoLevelsMeetWithoutCracks) {
  // 20 cells: full blocks of 8, then a row and a column of blocks 4 cells wide, too narrow for
  // every 4th point (they stop a level short).
  const TerrainGrid grid{500.0f, 20};
  const float step = grid.spacing();
  std::vector<TerrainChunk> chunks;
  const MeshData m = TerrainMesh::build(terrain(GameTerrain::Green), grid, &chunks);
  ASSERT_EQ(chunks.size(), 9u);
  for (std::size_t b = 0; b < chunks.size(); ++b)
    EXPECT_EQ(chunks[b].levels, b % 3 == 2 || b / 3 == 2 ? 2 : 3) << "block " << b;

  // Every block at every level with every choice of edges: the facets cover the block once, none
  // is a sliver, and the outline is the block's border alone.
  for (std::size_t b = 0; b < chunks.size(); ++b) {
    const TerrainChunk& c = chunks[b];
    const float area = (c.max.x - c.min.x) * (c.max.z - c.min.z);
    for (int level = 0; level < c.levels; ++level)
      for (int choice = 0; choice < (level + 1) * (level + 1) * (level + 1) * (level + 1); ++choice) {
        std::array<int, 4> edges{};
        for (int side = 0, rest = choice; side < 4; ++side, rest /= level + 1)
          edges[static_cast<std::size_t>(side)] = rest % (level + 1);
        const auto tris = facets(m, c, level, edges);
        float covered = 0;
        for (const auto& [a, p, q] : tris) {
          const float facet = std::abs((p.x - a.x) * (q.z - a.z) - (q.x - a.x) * (p.z - a.z)) * 0.5f;
          ASSERT_GT(facet, step * step * 0.1f) << "no sliver or degenerate facet";
          covered += facet;
        }
        ASSERT_NEAR(covered, area, 1.0f) << "block " << b << " level " << level << " choice " << choice;
        const long x0 = std::lround(c.min.x / step), x1 = std::lround(c.max.x / step);
        const long z0 = std::lround(c.min.z / step), z1 = std::lround(c.max.z / step);
        for (const auto& e : outline(tris, step)) {
          const bool on_border = (e[0] == e[2] && (e[0] == x0 || e[0] == x1)) || (e[1] == e[3] && (e[1] == z0 || e[1] == z1));
          ASSERT_TRUE(on_border) << "a hole inside block " << b << " level " << level << " choice " << choice;
        }
      }
  }

  // Any two neighbours at any two levels, each side's edge at edge_level with the block beyond:
  // drawn together, their outline has no edge on the side they share (a skipped grid point on
  // one side would leave a crack there).
  for (std::size_t b = 0; b < chunks.size(); ++b)
    for (std::size_t side : {std::size_t{1}, std::size_t{2}}) {
      const int n = chunks[b].neighbour[side];
      if (n < 0) continue;
      const TerrainChunk& a = chunks[b];
      const TerrainChunk& o = chunks[static_cast<std::size_t>(n)];
      EXPECT_EQ(o.neighbour[(side + 2) % 4], static_cast<int>(b));
      for (int la = 0; la < a.levels; ++la)
        for (int lo = 0; lo < o.levels; ++lo) {
          std::array<int, 4> ea{la, la, la, la}, eo{lo, lo, lo, lo};
          ea[side] = eo[(side + 2) % 4] = TerrainChunk::edge_level(la, lo);
          auto tris = facets(m, a, la, ea);
          const auto more = facets(m, o, lo, eo);
          tris.insert(tris.end(), more.begin(), more.end());
          const long line = std::lround((side == 1 ? a.max.x : a.max.z) / step);
          for (const auto& e : outline(tris, step)) {
            const bool on_shared = side == 1 ? e[0] == line && e[2] == line : e[1] == line && e[3] == line;
            ASSERT_FALSE(on_shared) << "crack between blocks " << b << " and " << n << " at levels " << la << ", " << lo;
          }
        }
    }

  // A full block: 128 facets; every 2nd point: 32 among its like, 48 with every edge fine; every
  // 4th point: 8 among its like, 32 with every edge fine.
  const TerrainChunk& full = chunks[0];
  EXPECT_EQ(facets(m, full, 0, {}).size(), 128u);
  EXPECT_EQ(facets(m, full, 1, {1, 1, 1, 1}).size(), 32u);
  EXPECT_EQ(facets(m, full, 1, {0, 0, 0, 0}).size(), 48u);
  EXPECT_EQ(facets(m, full, 2, {2, 2, 2, 2}).size(), 8u);
  EXPECT_EQ(facets(m, full, 2, {0, 0, 0, 0}).size(), 32u);
  // Among its like a coarse block is one range: its body and those strips lie in a row.
  int ranges = 0;
  full.ranges(2, {2, 2, 2, 2}, [&](const TerrainChunk::Range&) { ++ranges; });
  EXPECT_EQ(ranges, 1);
}

}  // namespace
}  // namespace sky
