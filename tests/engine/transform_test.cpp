/*
 * Checks object placement and rotation: Euler angles in degrees, parent and child transforms, and
 * turning towards a target. The expected vectors fix the conventions, with +Z as forward, +X to
 * the right and +Y up. Comparisons use a small tolerance because rotations leave rounding errors.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "tests/support/spy_log.hpp"

namespace sky::testing {
namespace {

// Every component must lie within 1e-4 of its counterpart; the label tells apart checks that share
// a test.
void expect_vec_near(glm::vec3 a, glm::vec3 b, const char* what) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << what << ": (" << a.x << ", " << a.y << ", " << a.z
                                                        << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

TEST(Transform, EulerAnglesApplyZThenXThenYAndReadBack) {
  struct Case {
    glm::vec3 euler;
    glm::vec3 forward;
  };
  // The last row shows the order: pitching by 30 turns (0, 0, 1) into (0, -0.5, 0.866), and the
  // yaw of 90 then carries the z part over to x, giving (0.866, -0.5, 0).
  const std::vector<Case> cases = {
      {{0, 0, 0}, {0, 0, 1}},
      {{0, 90, 0}, {1, 0, 0}},    // yaw right
      {{0, 270, 0}, {-1, 0, 0}},  // yaw left
      {{90, 0, 0}, {0, -1, 0}},   // pitch down
      {{0, 0, 45}, {0, 0, 1}},    // roll leaves the nose where it is
      {{30, 90, 0}, {0.8660254f, -0.5f, 0}},
  };
  for (const auto& c : cases) {
    World w;
    auto& o = w.create_object("o");
    o.transform().set_euler_angles(c.euler);
    expect_vec_near(o.transform().forward(), c.forward, "forward");
    expect_vec_near(o.transform().euler_angles(), c.euler, "round trip");
  }
}

// The child sits 2 ahead of its parent. Turned by 90, the parent's forward is +X, so the child's
// world x is 10 + 2 = 12. Detaching must rewrite its local values so that place and facing stay
// the same.
TEST(Transform, ChildrenFollowTheirParentAndKeepWorldPlaceWhenReparented) {
  World w;
  auto& parent = w.create_object("p");
  auto& child = w.create_object("c", &parent);
  child.transform().set_local_position({0, 0, 2});
  parent.transform().set_position({10, 0, 0});
  parent.transform().set_euler_angles({0, 90, 0});
  expect_vec_near(child.transform().position(), {12, 0, 0}, "child in front of a parent facing +X");
  child.set_parent(nullptr);
  expect_vec_near(child.transform().position(), {12, 0, 0}, "world place kept");
  expect_vec_near(child.transform().forward(), {1, 0, 0}, "world facing kept");
}

// The steps build on one another. The first target lies 10 ahead on z, the second 10 to the left
// on x, and rotating by 90 from there faces +Z again, so moving 5 forward takes z from 3 to 8.
TEST(Transform, LookAtPointsTheForwardAxisAtTheTarget) {
  World w;
  auto& o = w.create_object("o");
  o.transform().set_position({1, 2, 3});
  o.transform().look_at({1, 2, 13});
  expect_vec_near(o.transform().forward(), {0, 0, 1}, "ahead");
  o.transform().look_at({-9, 2, 3});
  expect_vec_near(o.transform().forward(), {-1, 0, 0}, "left");
  expect_vec_near(o.transform().up(), {0, 1, 0}, "stays upright");
  o.transform().rotate({0, 90, 0});
  expect_vec_near(o.transform().forward(), {0, 0, 1}, "a quarter turn right of facing left is ahead");
  o.transform().translate({0, 0, 5});
  expect_vec_near(o.transform().position(), {1, 2, 8}, "translate along own forward");
}

}  // namespace
}  // namespace sky::testing
