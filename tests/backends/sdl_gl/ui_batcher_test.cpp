#include "backends/sdl_gl/ui_batcher.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace sky {
namespace {

// Draw order as the list of source quads, one quad per piece.
std::vector<std::size_t> drawn_order(const UiBatcher& b) {
  std::vector<std::size_t> out;
  for (const UiBatcher::Range& r : b.ranges())
    for (std::size_t q = r.first; q < r.first + r.count; ++q) out.push_back(q);
  return out;
}

TEST(UiBatcherTest, SeparateButtonsShareDrawsButOverlapsKeepTheirOrder) {
  constexpr int kPanel = 1, kText = 3;
  UiBatcher b;
  // Two buttons side by side, each a panel with its label on top: one draw per kind.
  b.add(kPanel, std::nullopt, 0, 1, {0, 0}, {100, 40});
  b.add(kText, std::nullopt, 1, 1, {10, 5}, {90, 35});
  b.add(kPanel, std::nullopt, 2, 1, {120, 0}, {220, 40});
  b.add(kText, std::nullopt, 3, 1, {130, 5}, {210, 35});
  b.finish();
  ASSERT_EQ(b.batches().size(), 2u);
  EXPECT_EQ(b.batches()[0].variant, kPanel);
  EXPECT_EQ(drawn_order(b), (std::vector<std::size_t>{0, 2, 1, 3}));

  // A title above a button: the button's panel goes before the title, so the label on the
  // panel still shares the title's draw.
  b.clear();
  b.add(kText, std::nullopt, 0, 1, {0, 0}, {100, 20});
  b.add(kPanel, std::nullopt, 1, 1, {0, 50}, {100, 90});
  b.add(kText, std::nullopt, 2, 1, {10, 60}, {90, 80});
  b.finish();
  ASSERT_EQ(b.batches().size(), 2u);
  EXPECT_EQ(drawn_order(b), (std::vector<std::size_t>{1, 0, 2}));

  // A panel over the first label (a dialog opening on top) must stay above it, and a piece
  // that merely touches another within the margin is treated as overlapping it too.
  b.clear();
  b.add(kPanel, std::nullopt, 0, 1, {0, 0}, {100, 40});
  b.add(kText, std::nullopt, 1, 1, {10, 5}, {90, 35});
  b.add(kPanel, std::nullopt, 2, 1, {50, 20}, {300, 200});
  b.add(kText, std::nullopt, 3, 1, {300.5f, 0}, {400, 40});
  b.finish();
  ASSERT_EQ(b.batches().size(), 4u);
  EXPECT_EQ(drawn_order(b), (std::vector<std::size_t>{0, 1, 2, 3}));

  // Pieces under different clip rectangles never share a draw.
  b.clear();
  const UiClip left{{0, 0}, {50, 50}}, wide{{0, 0}, {60, 50}};
  b.add(kPanel, left, 0, 1, {0, 0}, {10, 10});
  b.add(kPanel, wide, 1, 1, {20, 0}, {30, 10});
  b.add(kPanel, left, 2, 1, {40, 0}, {45, 10});
  b.finish();
  ASSERT_EQ(b.batches().size(), 2u);
  for (const UiBatcher::Batch& batch : b.batches())
    EXPECT_EQ(batch.count, batch.clip->size.x == left.size.x ? 2u : 1u);
}

}  // namespace
}  // namespace sky
