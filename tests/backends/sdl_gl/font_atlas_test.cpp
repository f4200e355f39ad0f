#include "backends/sdl_gl/font_atlas.hpp"

#include <string>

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

// The atlas starts small and grows when a glyph no longer fits: glyphs keep their atlas places,
// every new one lies inside the grown height, and texts laid out again (kept ones included) get
// coordinates for the new height.
TEST(FontAtlasTest, TheAtlasGrowsAsGlyphsFillItAndLayoutsFollowTheNewHeight) {
  FontAtlas font;
  if (!font.load()) GTEST_SKIP() << "the UI fonts are not installed";
  EXPECT_EQ(font.height(), FontAtlas::kFirstHeight);
  auto first_quad = [&](const std::string& text) { return font.layout(text, 40, false, {0, 0}, UiTextAlign::UpperLeft, false, 1.0f).at(0); };
  const FontAtlas::Quad a = first_quad("A");
  const std::vector<FontAtlas::NewGlyph> first = font.take_new_glyphs();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_FLOAT_EQ(a.uv0.y * static_cast<float>(font.height()), static_cast<float>(first[0].y));
  // Latin, Greek and Cyrillic letters in both faces: far more than the first height holds.
  std::string many;
  std::u32string cps;
  for (char32_t c = 0xc0; c < 0x180; ++c) cps += c;
  for (char32_t c = 0x391; c < 0x3c9; ++c) cps += c;
  for (char32_t c = 0x410; c < 0x450; ++c) cps += c;
  for (char32_t c : cps) {  // UTF-8 by hand: all of these take two bytes
    many += static_cast<char>(0xc0 | (c >> 6));
    many += static_cast<char>(0x80 | (c & 0x3f));
  }
  font.layout(many, 40, false, {0, 0}, UiTextAlign::UpperLeft, false, 1.0f);
  font.layout(many, 40, true, {0, 0}, UiTextAlign::UpperLeft, false, 1.0f);
  EXPECT_GT(font.height(), FontAtlas::kFirstHeight);
  EXPECT_LE(font.height(), FontAtlas::kMaxHeight);
  for (const FontAtlas::NewGlyph& g : font.take_new_glyphs()) ASSERT_LE(g.y + g.height, font.height());
  const FontAtlas::Quad again = first_quad("A");
  EXPECT_FLOAT_EQ(again.uv0.y * static_cast<float>(font.height()), static_cast<float>(first[0].y));
  EXPECT_FLOAT_EQ(again.uv1.y * static_cast<float>(font.height()), static_cast<float>(first[0].y + first[0].height));
  EXPECT_FLOAT_EQ(again.uv0.x, a.uv0.x);
}

}  // namespace
}  // namespace sky
