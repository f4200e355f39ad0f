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
    EXPECT_EQ(chunks[0].count[0], 8u * 8u * 6u);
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
  EXPECT_EQ(last.first.back() + last.count.back(), m.vertices.size());
  float worst = 0;
  for (std::size_t t = 0; t < last.first[0] + last.count[0]; t += 3 * 97) {
    const glm::vec3 c = (m.vertices[t].position + m.vertices[t + 1].position + m.vertices[t + 2].position) / 3.0f;
    worst = std::max(worst, std::abs(terrain_surface_height(terrain(GameTerrain::Green), c.x, c.z) - c.y));
  }
  EXPECT_LT(worst, 0.01f);
}

// The border of a block at one level: the triangle edges used once, in grid steps, each written
// from its smaller end. A hole inside the block adds edges; a border that skips a grid point
// (where a finer neighbour would show a crack) changes them.
std::set<std::array<long, 4>> border_edges(const MeshData& m, std::size_t first, std::size_t count, float step) {
  std::map<std::array<long, 4>, int> uses;
  auto grid = [&](const glm::vec3& p) {
    return std::array<long, 2>{std::lround(p.x / step), std::lround(p.z / step)};
  };
  for (std::size_t t = first; t < first + count; t += 3)
    for (int e = 0; e < 3; ++e) {
      std::array<long, 2> a = grid(m.vertices[t + static_cast<std::size_t>(e)].position);
      std::array<long, 2> b = grid(m.vertices[t + static_cast<std::size_t>((e + 1) % 3)].position);
      if (b < a) std::swap(a, b);
      ++uses[{a[0], a[1], b[0], b[1]}];
    }
  std::set<std::array<long, 4>> once;
  for (const auto& [edge, n] : uses)
    if (n == 1) once.insert(edge);
  return once;
}

TEST(TerrainMesh, CoarseBlocksMeetTheirNeighboursAtEveryGridPointOfTheBorder) {
  // 20 cells: full blocks of 8, then a row and a column of blocks 4 cells wide, too narrow for
  // every 4th point (that level repeats the one before).
  const TerrainGrid grid{500.0f, 20};
  const float step = grid.spacing();
  std::vector<TerrainChunk> chunks;
  const MeshData m = TerrainMesh::build(terrain(GameTerrain::Green), grid, &chunks);
  ASSERT_EQ(chunks.size(), 9u);
  for (std::size_t b = 0; b < chunks.size(); ++b) {
    const TerrainChunk& c = chunks[b];
    const auto fine = border_edges(m, c.first[0], c.count[0], step);
    EXPECT_EQ(fine.size(), 4u * 8u - (b % 3 == 2 ? 8u : 0u) - (b / 3 == 2 ? 8u : 0u)) << "block " << b;
    for (std::size_t level = 1; level < TerrainChunk::kDetailLevels; ++level) {
      EXPECT_EQ(border_edges(m, c.first[level], c.count[level], step), fine) << "block " << b << " level " << level;
      EXPECT_LE(c.count[level], c.count[level - 1]);
      float covered = 0;
      for (std::size_t t = c.first[level]; t < c.first[level] + c.count[level]; t += 3) {
        const glm::vec3 a = m.vertices[t].position, p = m.vertices[t + 1].position, q = m.vertices[t + 2].position;
        const float area = std::abs((p.x - a.x) * (q.z - a.z) - (q.x - a.x) * (p.z - a.z)) * 0.5f;
        ASSERT_GT(area, step * step * 0.1f) << "no sliver or degenerate facet";
        covered += area;
      }
      EXPECT_NEAR(covered, (c.max.x - c.min.x) * (c.max.z - c.min.z), 1.0f) << "no overlap";
    }
  }
  // A full block: 128 facets, 48 from every 2nd point, 32 from every 4th.
  EXPECT_EQ(chunks[0].count[1], 48u * 3u);
  EXPECT_EQ(chunks[0].count[2], 32u * 3u);
}

}  // namespace
}  // namespace sky
