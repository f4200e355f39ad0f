// Two gameplay worlds side by side in one process: each reaches only its own behaviours
// through the class-wide instances, and its own store through Preferences.
#include <gtest/gtest.h>

#include "tests/level_play/gameplay_world.hpp"

namespace sky::test {
namespace {

TEST(TwoWorlds, SideBySideEachReachesOnlyItsOwnBehavioursAndStore) {
  GameplayWorld a, b;
  a.prepare(2);
  b.prepare(5);
  a.start();
  b.start();

  LevelManager* in_a = nullptr;
  LevelManager* in_b = nullptr;
  {
    World::Scope here(a.w);
    in_a = LevelManager::Instance;
    EXPECT_EQ(Preferences::Instance()->Level(), 2);
  }
  {
    World::Scope here(b.w);
    in_b = LevelManager::Instance;
    EXPECT_EQ(Preferences::Instance()->Level(), 5);
  }
  ASSERT_NE(in_a, nullptr);
  ASSERT_NE(in_b, nullptr);
  EXPECT_NE(in_a, in_b);
  EXPECT_EQ(&in_a->world(), &a.w);
  EXPECT_EQ(&in_b->world(), &b.w);
  EXPECT_EQ(in_a->curLevel, 2);
  EXPECT_EQ(in_b->curLevel, 5);

  // A kill reported in one world's level counts there only, and frames of the other world
  // run their own behaviours.
  {
    World::Scope here(a.w);
    a.kill(1);
  }
  b.seconds(1);
  EXPECT_EQ(in_a->totalKills, 1);
  EXPECT_EQ(in_b->totalKills, 0);

  // Leaving one world's level clears its instance and not the other's.
  b.w.scenes().load("SelectHelicopter");
  b.frames(2);
  {
    World::Scope here(b.w);
    EXPECT_EQ(LevelManager::Instance.get(), nullptr);
  }
  World::Scope here(a.w);
  EXPECT_EQ(LevelManager::Instance.get(), in_a);
}

}  // namespace
}  // namespace sky::test
