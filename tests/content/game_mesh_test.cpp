// The game's meshes: closed and facing outward, inside the boxes colliders are sized from,
// rotors as big as the layouts say, and every one registered under its name.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "game/content/meshes/aircraft_layout.hpp"
#include "game/content/meshes/game_mesh.hpp"
#include "tests/support/mesh_volume.hpp"

namespace sky {
namespace {

using test::signed_volume;

// Walks the whole enum and compares what each mesh builds with the bounds it declares, so a mesh
// changed without its bounds fails here.
TEST(MeshFactory, EveryMeshIsClosedFacesOutwardAndFitsItsColliderBox) {
  for (int i = 1; i < static_cast<int>(GameMesh::Count); ++i) {
    const auto id = static_cast<GameMesh>(i);
    const std::string name(MeshRegistry::name(mesh(id)));
    SCOPED_TRACE(name);
    // Looking the name up must lead back to the same handle; two meshes sharing a name would fail
    // for at least one of them.
    ASSERT_EQ(MeshRegistry::find(name), mesh(id)) << "registered under its own name";
    const MeshData m = MeshRegistry::build(mesh(id));
    ASSERT_FALSE(m.vertices.empty());
    // Each run of three vertices is one face, so a remainder would mean a partial triangle.
    ASSERT_EQ(m.vertices.size() % 3, 0u);
    // Faces wound outward enclose a positive volume; a part turned inside out would subtract.
    EXPECT_GT(signed_volume(m), 0.0);
    for (const MeshVertex& v : m.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);

    glm::vec3 mn, mx;
    m.bounds(mn, mx);
    const MeshBounds b = MeshRegistry::bounds(mesh(id));
    const glm::vec3 decl_min = b.center - b.half_extents, decl_max = b.center + b.half_extents;
    // Rotors declare the whole disc their blades sweep; everything else fits its box snugly.
    const bool rotor = name.find("rotor") != std::string::npos;
    for (int k = 0; k < 3; ++k) {
      // The slack is a tenth of the box's full size on this axis, but at least 0.15: a half extent
      // of 2 allows 0.4, while 0.5 would give 0.1 and is raised to 0.15.
      const float tol = std::max(0.15f, 0.1f * 2.0f * b.half_extents[k]);
      EXPECT_GE(mn[k], decl_min[k] - tol) << "axis " << k;
      EXPECT_LE(mx[k], decl_max[k] + tol) << "axis " << k;
      // The checks above stop a mesh poking out of its box; these stop a box much larger than its
      // mesh. Blades standing still need not fill their disc, so rotors skip them.
      if (!rotor) {
        EXPECT_LE(mn[k], decl_min[k] + tol) << "axis " << k;
        EXPECT_GE(mx[k], decl_max[k] - tol) << "axis " << k;
      }
    }
  }
}

TEST(MeshFactory, MainRotorsReachTheRadiusTheirLayoutGives) {
  // The extra last pass takes the enemy helicopter's layout through the same checks.
  for (int p = 0; p < kPlayerHelicopterCount + 1; ++p) {
    const AircraftLayout& l = p < kPlayerHelicopterCount ? player_aircraft_layout(p) : enemy_helicopter_layout();
    const std::string body(MeshRegistry::name(mesh(l.body)));
    SCOPED_TRACE(body);
    ASSERT_TRUE(l.helicopter);
    // Swaps the four letters of "body", so "player0_body" expects "player0_main_rotor". A body
    // name without "body" in it would make replace throw.
    EXPECT_EQ(MeshRegistry::name(mesh(l.main_rotor)), std::string(body).replace(body.find("body"), 4, "main_rotor"));
    const MeshData rotor = MeshRegistry::build(mesh(l.main_rotor));
    float reach = 0;
    // Reach is measured flat from the mesh's own vertical axis, so the rotor has to be modelled
    // with its hub on the origin.
    for (const MeshVertex& v : rotor.vertices) reach = std::max(reach, std::hypot(v.position.x, v.position.z));
    EXPECT_NEAR(reach, l.main_rotor_radius, 0.1f);
  }
  EXPECT_FALSE(player_aircraft_layout(6).helicopter);
  EXPECT_EQ(player_aircraft_layout(7).main_rotor, GameMesh::None);
}

// Helicopters take the first hangar indices, so the helicopter flag must flip exactly at
// kPlayerHelicopterCount.
TEST(AircraftLayouts, HangarIndicesMapToTheirMeshesAndBadIndicesFallBackToTheFirst) {
  for (int i = 0; i < kPlayerAircraftCount; ++i) {
    const AircraftLayout& l = player_aircraft_layout(i);
    EXPECT_EQ(MeshRegistry::name(mesh(l.body)), "player" + std::to_string(i) + "_body");
    EXPECT_EQ(l.helicopter, i < kPlayerHelicopterCount);
    EXPECT_NE(l.missile_pylons[0].x, l.missile_pylons[1].x);
    EXPECT_LT(l.missile_pylons[0].x, 0.0f) << "left pylon first";
  }
  // One index below the range and one above it both give the first aircraft's layout.
  EXPECT_EQ(player_aircraft_layout(-1).body, GameMesh::Player0Body);
  EXPECT_EQ(player_aircraft_layout(8).body, GameMesh::Player0Body);
}

}  // namespace
}  // namespace sky
