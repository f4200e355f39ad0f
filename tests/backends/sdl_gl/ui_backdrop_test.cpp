/*
 * Checks how leading_backdrop folds the tints drawn first over the whole canvas into one `keep`
 * factor and one `add` colour, so that below * keep + add equals blending them one by one. The
 * tests compare that result with a layer-by-layer reference, then look at which items end the run,
 * and finally at drawing order and an empty canvas.
 */
#include "backends/sdl_gl/ui_backdrop.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace sky {
namespace {

constexpr glm::vec2 kCanvas{1280.0f, 720.0f};

UiDraw tint(glm::vec4 colour) { return UiDraw::rect({0, 0}, kCanvas, colour); }

// What the interface's blending makes of `below` under the leading items, one byte-rounded layer
// at a time, as the backdrop must reproduce.
glm::vec3 blended(glm::vec3 below, const std::vector<glm::vec4>& layers) {
  for (const glm::vec4& c : layers) {
    // Alpha goes through a byte first, so 0.08 acts as 20/255, about 0.0784. Using the raw float
    // would miss the 1e-5 tolerance of the comparison.
    const float a = static_cast<float>(ui_colour_byte(c.a)) / 255.0f;
    const glm::vec3 rgb(ui_colour_byte(c.r), ui_colour_byte(c.g), ui_colour_byte(c.b));
    below = rgb / 255.0f * a + below * (1.0f - a);
  }
  return below;
}

TEST(UiBackdropTest, LeadingWholeCanvasTintsFoldIntoOneColourAsTheInterfaceWouldBlendThem) {
  const std::vector<glm::vec4> layers = {{1, 1, 1, 0.08f}, {1, 0, 0, 0.35f}};
  std::vector<UiDraw> items = {tint(layers[0]), tint(layers[1]), UiDraw::rect({40, 40}, {100, 50}, {0, 0, 0, 0.5f})};
  const UiBackdrop b = leading_backdrop(items, kCanvas);
  EXPECT_EQ(b.items, 2u);
  // With alphas of 20/255 and 89/255, about 0.922 * 0.651 = 0.600 of the ground shows through.
  // Several ground colours are needed because black alone would test `add` and say nothing about
  // `keep`.
  for (const glm::vec3 below : {glm::vec3(0.0f), glm::vec3(1.0f), glm::vec3(0.2f, 0.5f, 0.9f)}) {
    const glm::vec3 want = blended(below, layers), got = below * b.keep + b.add;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 1e-5f);
  }
}

TEST(UiBackdropTest, TheRunStopsAtTheFirstItemThatIsNotAPlainWholeCanvasRectangle) {
  struct Case {
    std::string what;
    UiDraw first;
    std::size_t folded;
  };
  UiDraw rounded = tint({1, 0, 0, 0.3f});
  rounded.corner_radius = 8.0f;
  UiDraw clipped = tint({1, 0, 0, 0.3f});
  // This clip covers the entire canvas and cuts nothing off, yet its mere presence ends the run.
  clipped.clip = UiClip{{0, 0}, kCanvas};
  UiDraw turned = tint({1, 0, 0, 0.3f});
  turned.rotation_degrees = 1.0f;
  UiDraw part = tint({1, 0, 0, 0.3f});
  part.fill_method = UiFillMethod::Horizontal;
  part.fill_amount = 0.5f;
  UiDraw picture = UiDraw::image({0, 0}, kCanvas, SpriteHandle{1});
  UiDraw text = UiDraw::label({0, 0}, kCanvas, "HELLO", 24.0f, {1, 1, 1, 1});
  UiDraw hidden = tint({1, 0, 0, 0.0f});
  const std::vector<Case> cases = {
      {"a smaller rectangle", UiDraw::rect({0, 0}, {1280, 700}, {1, 0, 0, 0.3f}), 0},
      {"rounded corners", rounded, 0},
      {"a clip", clipped, 0},
      {"rotated", turned, 0},
      {"partly filled", part, 0},
      {"a picture", picture, 0},
      {"text", text, 0},
      {"fully transparent: passed over", hidden, 2},
      {"a tint", tint({0, 0, 1, 0.2f}), 2},
  };
  for (const Case& c : cases) {
    // A foldable tint follows each candidate, so 0 means the run stopped at the candidate and 2
    // that it went on through the tint. The small rectangle ends it there. A transparent item
    // still counts towards `items`.
    const std::vector<UiDraw> items = {c.first, tint({1, 1, 1, 0.08f}), UiDraw::rect({40, 40}, {10, 10}, {0, 0, 0, 1})};
    EXPECT_EQ(leading_backdrop(items, kCanvas).items, c.folded) << c.what;
  }
}

TEST(UiBackdropTest, DrawingOrderComesFromTheSortingOrderAndAnEmptyCanvasFoldsNothing) {
  // The tint is listed second but drawn first: its canvas sorts lower.
  std::vector<UiDraw> items = {UiDraw::rect({40, 40}, {10, 10}, {0, 0, 0, 1}, 5), tint({1, 0, 0, 0.5f})};
  EXPECT_EQ(leading_backdrop(items, kCanvas).items, 1u);
  // Now the small rectangle, at order 5, is drawn before the tint at 6, so the run ends before it
  // starts.
  items[1].sorting_order = 6;
  EXPECT_EQ(leading_backdrop(items, kCanvas).items, 0u);
  const UiBackdrop none = leading_backdrop({tint({1, 0, 0, 0.5f})}, {0, 0});
  EXPECT_EQ(none.items, 0u);
  // A factor of 1 leaves the picture below at full strength when nothing was folded.
  EXPECT_EQ(none.keep, 1.0f);
}

}  // namespace
}  // namespace sky
