#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "game/level_play/mini_map.hpp"

namespace sky {
namespace {

TEST(MiniMap, PlacesEnemiesByBearingOnASquareRootScaleClearOfTheArrowAndPinsFarOnesToTheRim) {
  struct Case {
    glm::vec2 offset;  // metres: x to the right, y ahead
    glm::vec2 expected;
  };
  // A radar of radius 80 with 15 kept clear round the centre; 900 m to the rim.
  const std::vector<Case> cases = {
      {{0, 0}, {0, -15}},                     // right on the player: just ahead of the arrow
      {{0, 225}, {0, -47.5f}},                // a quarter of the range ahead: halfway out
      {{-36, 0}, {-28, 0}},                   // 36 m to the left is well clear of the arrow
      {{900, 0}, {80, 0}},                    // at the range to the right: on the rim
      {{0, -5000}, {0, 80}},                  // far behind: pinned to the bottom of the rim
      {{3000, 3000}, {56.5685f, -56.5685f}},  // far ahead-right: on the rim, 45 degrees
  };
  for (const auto& c : cases) {
    const glm::vec2 at = MiniMap::to_radar(c.offset, 900, 80, 15);
    EXPECT_NEAR(at.x, c.expected.x, 1e-3) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(at.y, c.expected.y, 1e-3) << c.offset.x << "," << c.offset.y;
    if (glm::length(c.offset) < 900 && glm::length(c.offset) > 0) {
      const glm::vec2 back = MiniMap::from_radar(at, 900, 80, 15);
      EXPECT_NEAR(back.x, c.offset.x, 1e-2) << "read back";
      EXPECT_NEAR(back.y, c.offset.y, 1e-2) << "read back";
    }
  }
}

// Three helicopters a few metres apart beside the player, and one right on it: four dots, none
// on the arrow, no two touching, each still on its own side of the radar.
TEST(MiniMap, ContactsCloseTogetherAndCloseToThePlayerAreToldApart) {
  std::vector<glm::vec2> dots;
  for (glm::vec2 m : {glm::vec2(20, 30), glm::vec2(24, 31), glm::vec2(20, 34), glm::vec2(0, 0)})
    dots.push_back(MiniMap::to_radar(m, 900, 75, 15));
  const std::vector<glm::vec2> before = dots;
  MiniMap::spread(dots, 12, 75, 15);
  for (size_t i = 0; i < dots.size(); ++i) {
    EXPECT_GE(glm::length(dots[i]), 15 - 1e-3) << "dot " << i << " off the arrow";
    EXPECT_LE(glm::length(dots[i]), 75 + 1e-3) << "dot " << i << " inside the rim";
    EXPECT_LT(glm::length(dots[i] - before[i]), 12) << "dot " << i << " stays near where it belongs";
    EXPECT_NEAR(glm::length(dots[i]), std::max(15.0f, glm::length(before[i])), 1e-3) << "dot " << i << " keeps its range";
    for (size_t j = i + 1; j < dots.size(); ++j) EXPECT_GE(glm::length(dots[i] - dots[j]), 11.5f) << i << " and " << j;
  }
  EXPECT_GT(dots[0].x, 0) << "the group ahead-right stays ahead-right";
  EXPECT_LT(dots[0].y, 0);
}

}  // namespace
}  // namespace sky
