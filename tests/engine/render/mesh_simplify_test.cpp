// The fewer-facet version of a mesh for a few pixels: far fewer facets, the same outline,
// volume and colours, every facet still facing out.
#include <cmath>
#include <set>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/render/mesh_simplify.hpp"
#include "tests/support/mesh_volume.hpp"

namespace sky {
namespace {

using test::signed_volume;

// A sphere of radius 1 from latitude and longitude bands, each band's facets one colour, wound
// outward, each facet with its own three corners as the builders make them.
MeshData banded_sphere(int bands, int segments) {
  MeshData m;
  auto at = [&](int b, int s) {
    const float lat = 3.14159265f * (static_cast<float>(b) / static_cast<float>(bands) - 0.5f);
    const float lon = 6.2831853f * static_cast<float>(s) / static_cast<float>(segments);
    return glm::vec3(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
  };
  auto tri = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, std::uint8_t shade) {
    glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::length(n) < 1e-9f) return;
    if (glm::dot(n, a + b + c) < 0) std::swap(b, c), n = -n;
    for (const glm::vec3& p : {a, b, c}) m.vertices.push_back({p, glm::normalize(n), {shade, 40, 40, 0}});
  };
  for (int b = 0; b < bands; ++b)
    for (int s = 0; s < segments; ++s) {
      const auto shade = static_cast<std::uint8_t>(b % 2 == 0 ? 200 : 100);
      tri(at(b, s), at(b + 1, s), at(b + 1, s + 1), shade);
      tri(at(b, s), at(b + 1, s + 1), at(b, s + 1), shade);
    }
  return m;
}

TEST(MeshSimplified, KeepsOutlineVolumeAndColoursWithAFifthOfTheFacets) {
  const MeshData sphere = banded_sphere(12, 24);
  ASSERT_GT(sphere.triangle_count(), 500u);
  const MeshData simple = mesh_simplified(sphere, sphere.triangle_count() / 5);
  EXPECT_LE(simple.triangle_count(), sphere.triangle_count() / 5);
  EXPECT_GT(simple.triangle_count(), 20u);
  // Closed and facing out, enclosing about the same volume and box.
  EXPECT_NEAR(signed_volume(simple), signed_volume(sphere), 0.15 * signed_volume(sphere));
  glm::vec3 mn, mx, smn, smx;
  sphere.bounds(mn, mx);
  simple.bounds(smn, smx);
  EXPECT_LT(glm::length(smn - mn), 0.2f);
  EXPECT_LT(glm::length(smx - mx), 0.2f);
  std::set<int> shades;
  for (std::size_t t = 0; t < simple.vertices.size(); t += 3) {
    const MeshVertex* v = &simple.vertices[t];
    const glm::vec3 n = glm::cross(v[1].position - v[0].position, v[2].position - v[0].position);
    ASSERT_GT(glm::length(n), 0.0f) << "no facet without area";
    EXPECT_GT(glm::dot(glm::normalize(n), v[0].normal), 0.999f) << "its flat normal, wound the same way";
    EXPECT_GT(glm::dot(n, v[0].position + v[1].position + v[2].position), 0.0f) << "facet " << t / 3 << " faces out";
    shades.insert(v[0].rgba[0]);
  }
  EXPECT_EQ(shades, (std::set<int>{100, 200})) << "the facets keep the colours they had";
}

TEST(MeshSimplified, ASmallMeshAndAnOpenCardStayWhole) {
  const MeshData sphere = banded_sphere(3, 4);
  EXPECT_EQ(mesh_simplified(sphere, 100).vertices.size(), sphere.vertices.size());
  // A flat card of 8x8 cells: its outline is all it has, and the simplified card keeps it.
  MeshData card;
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 a(static_cast<float>(i), 0, static_cast<float>(j)), b = a + glm::vec3(1, 0, 0),
                      c = a + glm::vec3(1, 0, 1), d = a + glm::vec3(0, 0, 1);
      for (const glm::vec3& p : {a, d, c, a, c, b}) card.vertices.push_back({p, {0, 1, 0}, {9, 9, 9, 0}});
    }
  const MeshData simple = mesh_simplified(card, 16);
  EXPECT_LE(simple.triangle_count(), 16u);
  glm::vec3 mn, mx;
  simple.bounds(mn, mx);
  EXPECT_EQ(mn, glm::vec3(0, 0, 0));
  EXPECT_EQ(mx, glm::vec3(8, 0, 8));
  float area = 0;
  for (std::size_t t = 0; t < simple.vertices.size(); t += 3) {
    const MeshVertex* v = &simple.vertices[t];
    const glm::vec3 n = glm::cross(v[1].position - v[0].position, v[2].position - v[0].position);
    EXPECT_GT(n.y, 0.0f) << "still facing up";
    area += glm::length(n) * 0.5f;
  }
  EXPECT_NEAR(area, 64.0f, 1e-3f) << "the card neither shrinks nor overlaps itself";
}

}  // namespace
}  // namespace sky
