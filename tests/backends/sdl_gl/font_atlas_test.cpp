#include "backends/sdl_gl/font_atlas.hpp"

#include <gtest/gtest.h>

namespace sky {
namespace {

float right_edge(const std::vector<FontAtlas::Quad>& quads) {
  float x = 0;
  for (const FontAtlas::Quad& q : quads) x = std::max(x, q.p1.x);
  return x;
}

// Layouts are kept from frame to frame: a kept one must never stand in for a different text,
// size or box, and those no longer drawn must go.
TEST(FontAtlasTest, KeptLayoutsFollowTheirTextSizeAndBox) {
  FontAtlas font;
  if (!font.load()) GTEST_SKIP() << "the UI fonts are not installed";
  auto lay = [&](const char* text, float size, glm::vec2 box, UiTextAlign align = UiTextAlign::UpperLeft) {
    return font.layout(text, size, false, box, align, true, 1.0f);
  };
  const std::vector<FontAtlas::Quad> small = lay("740m", 18, {90, 24});
  ASSERT_EQ(small.size(), 4u);
  EXPECT_NEAR(right_edge(lay("740m", 36, {90, 24})), 2 * right_edge(small), 1.0f);
  EXPECT_GT(right_edge(lay("7400m", 18, {90, 24})), right_edge(small) + 5);
  EXPECT_EQ(lay("740m", 18, {90, 24}).size(), small.size());
  // Right-aligned in a wider box, the same text moves right.
  EXPECT_GT(lay("740m", 18, {200, 24}, UiTextAlign::UpperRight)[0].p0.x, small[0].p0.x + 50);
  // Wrapped in a narrow box, it breaks into lines.
  const auto& wrapped = lay("one two three four", 20, {80, 120});
  EXPECT_GT(wrapped.back().p0.y, wrapped.front().p0.y + 10);

  const std::size_t kept = font.kept_layouts();
  EXPECT_GE(kept, 5u);
  for (std::uint32_t f = 0; f <= FontAtlas::kKeepFrames; ++f) {
    lay("740m", 18, {90, 24});
    font.end_frame();
  }
  EXPECT_EQ(font.kept_layouts(), 1u);
}

}  // namespace
}  // namespace sky
