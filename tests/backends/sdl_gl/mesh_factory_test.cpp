// The generated meshes: closed and facing outward, inside the boxes colliders are sized from,
// rotors as big as the layouts say, and terrain on the same heights the physics uses.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "backends/sdl_gl/mesh_factory.hpp"
#include "backends/sdl_gl/terrain_mesh.hpp"
#include "engine/physics/terrain_height.hpp"
#include "engine/render/mesh_id.hpp"

namespace sky {
namespace {

double signed_volume(const MeshData& m) {
  double v = 0;
  for (std::size_t i = 0; i + 2 < m.vertices.size(); i += 3) {
    const glm::dvec3 a(m.vertices[i].position), b(m.vertices[i + 1].position), c(m.vertices[i + 2].position);
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return v;
}

TEST(MeshFactory, EveryMeshIsClosedFacesOutwardAndFitsItsColliderBox) {
  for (int i = 1; i < kMeshCount; ++i) {
    const auto id = static_cast<MeshId>(i);
    SCOPED_TRACE(std::string(mesh_name(id)));
    const MeshData m = MeshFactory::build(id);
    ASSERT_FALSE(m.vertices.empty());
    ASSERT_EQ(m.vertices.size() % 3, 0u);
    // Faces wound outward enclose a positive volume; a part turned inside out would subtract.
    EXPECT_GT(signed_volume(m), 0.0);
    for (const MeshVertex& v : m.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);

    glm::vec3 mn, mx;
    m.bounds(mn, mx);
    const MeshBounds b = mesh_bounds(id);
    const glm::vec3 decl_min = b.center - b.half_extents, decl_max = b.center + b.half_extents;
    // Rotors declare the whole disc their blades sweep; everything else fits its box snugly.
    const bool rotor = std::string(mesh_name(id)).find("rotor") != std::string::npos;
    for (int k = 0; k < 3; ++k) {
      const float tol = std::max(0.15f, 0.1f * 2.0f * b.half_extents[k]);
      EXPECT_GE(mn[k], decl_min[k] - tol) << "axis " << k;
      EXPECT_LE(mx[k], decl_max[k] + tol) << "axis " << k;
      if (!rotor) {
        EXPECT_LE(mn[k], decl_min[k] + tol) << "axis " << k;
        EXPECT_GE(mx[k], decl_max[k] - tol) << "axis " << k;
      }
    }
  }
}

TEST(MeshFactory, MainRotorsReachTheRadiusTheirLayoutGives) {
  for (int p = 0; p < kPlayerHelicopterCount + 1; ++p) {
    const AircraftLayout& l = p < kPlayerHelicopterCount ? player_aircraft_layout(p) : enemy_helicopter_layout();
    SCOPED_TRACE(std::string(mesh_name(l.body)));
    ASSERT_TRUE(l.helicopter);
    EXPECT_EQ(mesh_name(l.main_rotor), std::string(mesh_name(l.body)).replace(std::string(mesh_name(l.body)).find("body"), 4, "main_rotor"));
    const MeshData rotor = MeshFactory::build(l.main_rotor);
    float reach = 0;
    for (const MeshVertex& v : rotor.vertices) reach = std::max(reach, std::hypot(v.position.x, v.position.z));
    EXPECT_NEAR(reach, l.main_rotor_radius, 0.1f);
  }
  EXPECT_FALSE(player_aircraft_layout(6).helicopter);
  EXPECT_EQ(player_aircraft_layout(7).main_rotor, MeshId::None);
}

TEST(TerrainMesh, GroundMeshLiesOnTheHeightsTheCollidersUse) {
  const TerrainGrid small{400.0f, 16};
  for (EnvironmentKind kind : {EnvironmentKind::Sea, EnvironmentKind::Green, EnvironmentKind::Desert}) {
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
  EXPECT_TRUE(TerrainMesh::build(EnvironmentKind::None).vertices.empty());
}

TEST(TerrainMesh, SurfaceHeightIsTheHeightOfTheDrawnFacets) {
  // Inside any drawn triangle the ground contact height is that triangle's plane, not the smooth
  // function between the grid points (which can differ by metres).
  std::vector<TerrainChunk> chunks;
  const MeshData m = TerrainMesh::build(EnvironmentKind::Green, kTerrainGrid, &chunks);
  ASSERT_FALSE(chunks.empty());
  EXPECT_EQ(chunks.back().first + chunks.back().count, m.vertices.size());
  float worst = 0;
  for (std::size_t t = 0; t < m.vertices.size(); t += 3 * 97) {
    const glm::vec3 c = (m.vertices[t].position + m.vertices[t + 1].position + m.vertices[t + 2].position) / 3.0f;
    worst = std::max(worst, std::abs(terrain_surface_height(EnvironmentKind::Green, c.x, c.z) - c.y));
  }
  EXPECT_LT(worst, 0.01f);
}

}  // namespace
}  // namespace sky
