#include <gtest/gtest.h>

#include "game/level_play/mini_map.hpp"

namespace sky {
namespace {

TEST(MiniMap, PlacesEnemiesByTheirOffsetFromThePlayerAndPinsFarOnesToTheRim) {
  struct Case {
    glm::vec2 offset;  // metres: x to the right, y ahead
    glm::vec2 expected;
  };
  const std::vector<Case> cases = {
      {{0, 0}, {0, 0}},
      {{0, 450}, {0, -40}},        // half the range ahead: halfway up
      {{900, 0}, {80, 0}},         // at the range to the right: on the rim
      {{0, -5000}, {0, 80}},       // far behind: pinned to the bottom of the rim
      {{3000, 3000}, {56.5685f, -56.5685f}},  // far ahead-right: on the rim, 45 degrees
  };
  for (const auto& c : cases) {
    const glm::vec2 at = MiniMap::to_radar(c.offset, 900, 80);
    EXPECT_NEAR(at.x, c.expected.x, 1e-3) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(at.y, c.expected.y, 1e-3) << c.offset.x << "," << c.offset.y;
  }
}

}  // namespace
}  // namespace sky
