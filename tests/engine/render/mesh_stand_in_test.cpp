// The box a speck-sized mesh is drawn as: around the mesh, closed, facing out, in its colour.
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/render/mesh_stand_in.hpp"
#include "tests/support/mesh_volume.hpp"

namespace sky {
namespace {

using test::signed_volume;

void add_triangle(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, std::uint8_t r, std::uint8_t g, std::uint8_t blue) {
  const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
  for (const glm::vec3& p : {a, b, c}) m.vertices.push_back({p, n, {r, g, blue, 0}});
}

TEST(MeshStandIn, IsTheClosedBoxAroundTheMeshInItsAreaWeightedColour) {
  MeshData m;
  // A red facet of area 3 and a blue one of area 1, spanning x 0..3, y 0..2, z -1..1.
  add_triangle(m, {0, 0, 0}, {3, 0, 0}, {0, 2, 0}, 200, 0, 0);
  add_triangle(m, {0, 0, -1}, {0, 0, 1}, {1, 0, 1}, 0, 0, 120);
  const MeshData box = mesh_stand_in(m);
  ASSERT_EQ(box.triangle_count(), 12u);
  glm::vec3 mn, mx;
  box.bounds(mn, mx);
  EXPECT_EQ(mn, glm::vec3(0, 0, -1));
  EXPECT_EQ(mx, glm::vec3(3, 2, 1));
  // Wound outward like the game's meshes, so a closed box encloses a positive volume.
  EXPECT_NEAR(signed_volume(box), 3.0 * 2.0 * 2.0, 1e-4);
  for (std::size_t i = 0; i < box.vertices.size(); i += 3) {
    const glm::vec3 centre = (box.vertices[i].position + box.vertices[i + 1].position + box.vertices[i + 2].position) / 3.0f;
    EXPECT_GT(glm::dot(box.vertices[i].normal, centre - glm::vec3(1.5f, 1.0f, 0.0f)), 0.0f) << "facet " << i / 3;
  }
  EXPECT_EQ(box.vertices[0].rgba[0], 150);
  EXPECT_EQ(box.vertices[0].rgba[2], 30);

  // A flat mesh stands in as a card seen from both sides; nothing stands in for nothing.
  MeshData card;
  add_triangle(card, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 10, 20, 30);
  EXPECT_EQ(mesh_stand_in(card).triangle_count(), 4u);
  EXPECT_TRUE(mesh_stand_in(MeshData{}).vertices.empty());
}

}  // namespace
}  // namespace sky
