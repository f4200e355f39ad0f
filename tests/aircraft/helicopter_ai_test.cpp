/*
 * Checks how two helicopter behaviours move relative to the player: each test places its objects
 * by hand, steps frames and reads the transforms back. HelicopterAIFlyForBase is compared, after a
 * single quarter-second frame, with a linear step toward a goal height and scale that depend on
 * the distance. HelicopterAIFly is watched through a shared fixture for its turn speed, height
 * offset and position. Both must stand still while isComp is set or when no active player
 * controller exists, and both must keep clear of the ground and the sea.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/terrain_collider.hpp"
#include "game/aircraft/helicopter_ai_fly.hpp"
#include "game/aircraft/helicopter_ai_fly_for_base.hpp"
#include "game/aircraft/player_controller.hpp"
#include "tests/aircraft/flight_test_world.hpp"
#include "game/content/terrains/game_terrains.hpp"

namespace sky {
namespace {

constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

// One row per distance, with height goals for a player at the origin. A NaN goal means the value
// must stay as it started; 0 could not say that, because 0 is itself a height goal in the table.
struct BaseCase {
  float distance;
  float scale_goal;   // NaN: no scale rule applies
  float height_goal;  // NaN: no position rule applies
};

// The helicopter sits at (0.8 d, 0.6 d) from the player, so the distance is exactly d.
TEST(HelicopterAIFlyForBase, AppliesEachRuleOnlyStrictlyInsideItsBounds) {
  const BaseCase cases[] = {
      {850, 0.7f, -700},   // beyond 800: sinks toward 700 below the player, scale 0.7
      {800, kNone, kNone}, // exactly 800: nothing
      {750, 0.45f, kNone}, // between 700 and 800: only the scale
      {700, 0.45f, kNone}, // exactly 700: no position rule
      {650, 0.45f, 0},
      {500, kNone, 0},     // exactly 500: no scale rule
      {450, 0.4f, 0},
      {400, kNone, 0},     // exactly 400: no scale rule
      {300, 0.35f, 0},
      {100, 0.35f, kNone}, // exactly 100: neither position rule
      {50, 0.35f, -70},    // within 100 and above local height 20: sinks toward 70 below
  };
  constexpr double dt = 0.25;
  for (const auto& c : cases) {
    test::FlightWorld fw(false);
    fw.w.create_object("Player").add<PlayerController>();
    auto& heli = fw.w.create_object("Heli");
    const glm::vec3 start(0.8f * c.distance, 0.6f * c.distance, 0);
    heli.transform().set_position(start);
    heli.add<HelicopterAIFlyForBase>();
    fw.w.settle_new_objects();
    fw.w.run_frame(dt);
    const float k = static_cast<float>(dt);
    const float scale = heli.transform().local_scale().x;
    const float y = heli.transform().position().y;
    // One frame covers the fraction dt of the gap to the goal. At 850 the scale goes from 1 to 1 +
    // (0.7 - 1) * 0.25 = 0.925, and the height from 510 to 510 + (-700 - 510) * 0.25 = 207.5.
    const float want_scale = std::isnan(c.scale_goal) ? 1.0f : 1.0f + (c.scale_goal - 1.0f) * k;
    const float want_y = std::isnan(c.height_goal) ? start.y : start.y + (c.height_goal - start.y) * k;
    EXPECT_NEAR(scale, want_scale, 1e-4f) << "d = " << c.distance;
    EXPECT_NEAR(y, want_y, 1e-3f) << "d = " << c.distance;
    EXPECT_NEAR(heli.transform().position().x, start.x, 1e-3f) << "only the height moves";
  }
}

// The parent lifts the helicopter to world height 70 while its local height stays 10. Only the
// local value is under the limit of 20, so a climb proves that the local height picks the
// direction. The goal is 100 + 70 = 170, and one frame gives 70 + 100 * 0.25 = 95.
TEST(HelicopterAIFlyForBase, WithinAHundredALowHelicopterClimbsTowardSeventyAboveThePlayer) {
  test::FlightWorld fw(false);
  auto& player = fw.w.create_object("Player");
  player.transform().set_position({0, 100, 0});
  player.add<PlayerController>();
  auto& base = fw.w.create_object("Base");
  base.transform().set_position({0, 60, 0});
  auto& heli = fw.w.create_object("Heli", &base);
  heli.transform().set_local_position({40, 10, 0});  // local height 10; 50 from the player
  heli.add<HelicopterAIFlyForBase>();
  fw.w.settle_new_objects();
  fw.w.run_frame(0.25);
  EXPECT_NEAR(heli.transform().position().y, 70 + (170 - 70) * 0.25f, 1e-3f);
}

// The distance here is about 361, where the table above expects both the height and the scale to
// change, so standing still can only come from the stop conditions.
TEST(HelicopterAIFlyForBase, FreezesOnceTheLevelIsOverAndWithoutAPlayer) {
  test::FlightWorld fw(false);
  test::LevelObjects level(fw.w, 1);
  auto& player = fw.w.create_object("Player");
  player.add<PlayerController>();
  auto& heli = fw.w.create_object("Heli");
  heli.transform().set_position({300, 200, 0});
  heli.add<HelicopterAIFlyForBase>();
  fw.w.settle_new_objects();
  level.level->isComp = true;
  fw.frames(10);
  EXPECT_EQ(heli.transform().position(), glm::vec3(300, 200, 0));
  EXPECT_EQ(heli.transform().local_scale(), glm::vec3(1));
  // Cleared before the player goes inactive, so that the missing player is the one reason left to
  // stand still.
  level.level->isComp = false;
  player.set_active(false);
  fw.frames(10);
  EXPECT_EQ(heli.transform().position(), glm::vec3(300, 200, 0));
}

// The pointers refer to objects living in fw and are good only as long as the fixture. The
// constructor settles what it creates; objects that a test adds later need their own settle or
// frame.
struct FlyFixture : ::testing::Test {
  test::FlightWorld fw{false};
  GameObject* player = nullptr;
  GameObject* heli = nullptr;
  HelicopterAIFly* ai = nullptr;
  FlyFixture() {
    player = &fw.w.create_object("Player");
    player->transform().set_position({0, 100, 0});
    player->add<PlayerController>();
    heli = &fw.w.create_object("Heli");
    heli->transform().set_position({100, 150, 0});
    heli->transform().set_euler_angles({0, 180, 0});  // facing away from where it will want to
    ai = &heli->add<HelicopterAIFly>();
    fw.w.settle_new_objects();
  }
};

TEST_F(FlyFixture, DoesNotTurnInItsFirstSecondAndAHalfButStillEasesAndDrifts) {
  const glm::quat start_rot = heli->transform().rotation();
  const glm::vec3 start_pos = heli->transform().position();
  fw.seconds(1.5);
  EXPECT_EQ(ai->orbitSpeed, 0);
  // A quaternion and its negative are the same rotation, hence the absolute value. Above 0.999999
  // means a turn of less than about 0.2 degrees, while the 0.9999 limit further down demands more
  // than about 1.6 degrees.
  EXPECT_GT(std::abs(glm::dot(heli->transform().rotation(), start_rot)), 0.999999f);
  EXPECT_GT(glm::length(heli->transform().position() - start_pos), 10);
  EXPECT_FLOAT_EQ(ai->targetHeight, -30);
  fw.seconds(0.1);
  EXPECT_EQ(ai->orbitSpeed, 10);
  fw.seconds(1);
  EXPECT_LT(std::abs(glm::dot(heli->transform().rotation(), start_rot)), 0.9999f);
}

TEST_F(FlyFixture, BelowMinus547TheOffsetSwitchesToThreeAbove) {
  heli->transform().set_position({100, -547, 0});
  fw.frames(1);
  EXPECT_FLOAT_EQ(ai->targetHeight, 3);
}

TEST_F(FlyFixture, AfterTheLevelIsOverItFreezesButStillRecomputesItsOffset) {
  test::LevelObjects level(fw.w, 1);
  fw.w.settle_new_objects();
  level.level->isComp = true;
  // Overwrites the offset from earlier, so the -30 read at the end must have been computed while
  // the helicopter was frozen.
  ai->targetHeight = 0;
  const glm::vec3 pos = heli->transform().position();
  fw.frames(20);
  EXPECT_EQ(heli->transform().position(), pos);
  EXPECT_FLOAT_EQ(ai->targetHeight, -30);
}

TEST(HelicopterGround, ChasingALowPlayerOrSinkingFarBelowStopsAboveTheGround) {
  test::FlightWorld fw(false);
  fw.w.create_object("Ground").add<TerrainCollider>(terrain(GameTerrain::Green));
  auto& player = fw.w.create_object("Player");
  const float ground = std::max(terrain_height(terrain(GameTerrain::Green), 0, 0), kSeaLevel);
  player.transform().set_position({0, ground + 10, 0});
  player.add<PlayerController>();
  auto& chaser = fw.w.create_object("Chaser");
  chaser.transform().set_position({60, ground + 40, 0});
  chaser.add<HelicopterAIFly>();
  auto& guard = fw.w.create_object("Guard");
  guard.transform().set_position({900, ground + 300, 0});
  guard.add<HelicopterAIFlyForBase>();
  fw.w.settle_new_objects();
  for (int i = 0; i < 600; ++i) {
    fw.frames(1);
    for (GameObject* h : {&chaser, &guard}) {
      const glm::vec3 p = h->transform().position();
      // The clearance is 8 with 0.01 allowed for rounding. It is checked after each frame at the
      // helicopter's own x and z, so a brief dip on the way down fails too. Where the terrain lies
      // under water, sea level is the floor.
      ASSERT_GE(p.y, std::max(terrain_height(terrain(GameTerrain::Green), p.x, p.z), kSeaLevel) + 7.99f) << h->name();
    }
  }
}

TEST_F(FlyFixture, WithoutAPlayerControllerNothingMoves) {
  player->set_active(false);
  const glm::vec3 pos = heli->transform().position();
  fw.frames(20);
  EXPECT_EQ(heli->transform().position(), pos);
}

}  // namespace
}  // namespace sky
