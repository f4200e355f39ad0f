// The drawn ground lies on the same heights the physics uses (shown on the game's grounds).
#include <cmath>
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
    const MeshData m = TerrainMesh::build(kind, small);
    ASSERT_EQ(m.vertices.size(), 16u * 16u * 6u);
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
  EXPECT_EQ(chunks.back().first + chunks.back().count, m.vertices.size());
  float worst = 0;
  for (std::size_t t = 0; t < m.vertices.size(); t += 3 * 97) {
    const glm::vec3 c = (m.vertices[t].position + m.vertices[t + 1].position + m.vertices[t + 2].position) / 3.0f;
    worst = std::max(worst, std::abs(terrain_surface_height(terrain(GameTerrain::Green), c.x, c.z) - c.y));
  }
  EXPECT_LT(worst, 0.01f);
}

}  // namespace
}  // namespace sky
