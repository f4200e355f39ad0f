/*
 * Checks which parts of a sprite's square are still drawn once its clear areas are cut away. Three
 * pictures are registered, the atlas packs them into one pixel buffer, and the cover learns its
 * rectangles from that buffer. Each picture is then painted again at cell size, to compare its
 * visible texels with the rectangles. Too much area fails the test, and so does a missing texel
 * within the margin of a visible one.
 */
#include "backends/sdl_gl/sprite_cover.hpp"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backends/sdl_gl/sprite_atlas.hpp"
#include "engine/render/sprite_registry.hpp"

namespace sky {
namespace {

// A picture painted by `visible(x, y)` on a size x size square.
template <typename F>
SpriteHandle picture(const std::string& name, F visible) {
  // The painter holds its own copy of `visible`, so it can run after this function has returned.
  // Only alpha is ever set: at size 64 the texel (63, 5) has its alpha at byte (5 * 64 + 63) * 4 +
  // 3 = 1535.
  return SpriteRegistry::add(name, [visible](int size) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (visible(x, y, size)) px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4 + 3] = 255;
    return px;
  });
}

// Parts are (left, top, right, bottom) in fractions of the picture. Edges count as inside, so a
// point on the seam of two parts is covered; an empty list covers nothing.
bool inside(const std::vector<glm::vec4>& parts, float fx, float fy) {
  for (const glm::vec4& p : parts)
    if (fx >= p.x && fx <= p.z && fy >= p.y && fy <= p.w) return true;
  return false;
}

TEST(SpriteCoverTest, PartsKeepEveryTexelTheFilteringCanReachAndLeaveClearAreasOut) {
  const SpriteHandle ring = picture("test_cover_ring", [](int x, int y, int size) {
    const float r = std::hypot(x + 0.5f - size * 0.5f, y + 0.5f - size * 0.5f) / (size * 0.5f);
    return r > 0.7f && r < 0.95f;
  });
  // A dot right at the picture's edge: the margin reaches into the neighbouring cell (and the
  // neighbouring picture of the atlas may keep that whole column).
  const SpriteHandle dot = picture("test_cover_edge_dot", [](int x, int y, int size) { return x == size - 1 && y == 5; });
  const SpriteHandle solid = picture("test_cover_solid", [](int, int, int) { return true; });
  SpriteAtlas atlas;
  SpriteCover cover;
  const std::vector<std::uint8_t> pixels = atlas.refresh();
  cover.learn(pixels, atlas.height());

  struct Case {
    SpriteHandle sprite;
    float max_area;  // share of the picture still drawn
  };
  // The ring paints about pi / 4 * (0.95² - 0.7²) = 0.32 of its square, so 0.75 leaves room for
  // margins and coarse rectangles.
  for (const Case& c : {Case{ring, 0.75f}, Case{dot, 0.1f}, Case{solid, 1.0f}}) {
    const std::vector<glm::vec4>& parts = cover.parts(c.sprite.index);
    const std::vector<std::uint8_t> px = SpriteRegistry::paint(c.sprite, SpriteAtlas::kCell);
    float area = 0.0f;
    // Overlapping parts are counted twice here, so overlap uses up the allowance too.
    for (const glm::vec4& p : parts) area += (p.z - p.x) * (p.w - p.y);
    EXPECT_LE(area, c.max_area + 1e-4f) << SpriteRegistry::name(c.sprite);
    constexpr int n = SpriteAtlas::kCell, m = SpriteCover::kMargin;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        if (px[(static_cast<std::size_t>(y) * n + static_cast<std::size_t>(x)) * 4 + 3] == 0) continue;
        for (int dy = -m; dy <= m; ++dy)
          for (int dx = -m; dx <= m; ++dx) {
            const int sx = x + dx, sy = y + dy;
            // Texels past the picture's border belong to no part of it, so the edge dot is checked
            // only on its inner side.
            if (sx < 0 || sy < 0 || sx >= n || sy >= n) continue;
            ASSERT_TRUE(inside(parts, (sx + 0.5f) / n, (sy + 0.5f) / n))
                << SpriteRegistry::name(c.sprite) << ": texel " << sx << "," << sy << " is left out";
          }
      }
  }
  EXPECT_FALSE(inside(cover.parts(ring.index), 0.5f, 0.5f)) << "the ring's clear middle is not drawn";
}

}  // namespace
}  // namespace sky
