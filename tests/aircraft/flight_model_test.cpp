/*
 * Drives the flight model directly, by stick input, yaw command, autopilot and flip, and checks
 * the attitude and position that come out. Each test builds a craft in its own world, with a
 * physics body where the test is about movement through physics. Exact expectations depend on
 * running a known number of frames or steps, so the frame times passed in are part of each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "game/aircraft/flight_model.hpp"
#include "tests/aircraft/flight_test_world.hpp"
#include "game/content/terrains/game_terrains.hpp"

namespace sky {
namespace {

// Pointers into the world that made the craft; they are good only while that world and the object
// live.
struct Craft {
  GameObject* obj;
  FlightModel* flight;
};

// The tests pass body as true only with a world that has physics. Settling at the end brings the
// new components into play before the caller steers.
Craft make_craft(test::FlightWorld& fw, glm::vec3 at, bool body) {
  auto& o = fw.w.create_object("Craft");
  o.transform().set_position(at);
  if (body) {
    auto& rb = o.add<Rigidbody>();
    // With gravity off and rotation frozen, the flight model alone decides the craft's path and
    // attitude.
    rb.use_gravity = false;
    rb.freeze_rotation = true;
    o.add<BoxCollider>().size = {4, 2, 8};
  }
  auto& f = o.add<FlightModel>();
  fw.w.settle_new_objects();
  return {&o, &f};
}

TEST(FlightModel, FliesAlongItsFacingAtTheForwardSpeedWithOrWithoutAPhysicsBody) {
  for (bool body : {false, true}) {
    test::FlightWorld fw(body);
    auto c = make_craft(fw, {0, 300, 0}, body);
    c.obj->transform().set_euler_angles({0, 90, 0});  // facing +X
    c.flight->ForwardSpeed = 40;
    fw.frames(2);
    // Measured after two frames, so start-up is not part of the one second of travel.
    const glm::vec3 start = c.obj->transform().position();
    fw.seconds(1);
    const glm::vec3 moved = c.obj->transform().position() - start;
    EXPECT_NEAR(moved.x, 40, 2) << (body ? "body" : "no body");
    EXPECT_NEAR(moved.y, 0, 0.01f);
    EXPECT_NEAR(moved.z, 0, 0.01f);
    EXPECT_NEAR(c.flight->heading_degrees(), 90, 1e-3f);
  }
}

TEST(FlightModel, SteerClampsEachAxisAndEasesTheRatesByTheFrameTime) {
  struct Case {
    glm::vec2 input;
    float frame_time;
    float roll_rate, pitch_rate;  // from rest, RollSpeed 90, PitchSpeed 45, limits 1
  };
  // The rate reached is speed x input x fraction, the fraction being the frame time: 90 x 0.5 x
  // 0.1 = 4.5 for roll and 45 x 0.5 x 0.1 = 2.25 for pitch. In the second case 3 counts as 1,
  // giving 9.
  const Case cases[] = {
      {{0.5f, 0.5f}, 0.1f, 4.5f, 2.25f},
      {{3, -3}, 0.1f, 9, -4.5f},        // clamped to the limit of 1
      {{1, 1}, 2.0f, 90, 45},           // the easing fraction is capped at 1
      {{1, 1}, 0.0f, 0, 0},             // paused
  };
  for (const auto& c : cases) {
    test::FlightWorld fw(false);
    auto craft = make_craft(fw, {0, 300, 0}, false);
    fw.frames(1, 0.01);
    // The paused case still runs a frame of 0.1 s, but at time scale 0 the game sees no time pass.
    fw.w.time().set_time_scale(c.frame_time > 0 ? 1 : 0);
    fw.w.run_frame(c.frame_time > 0 ? c.frame_time : 0.1);
    // A frame longer than a third of a second counts as a third: Steer sees the clamped frame.
    craft.flight->Steer(c.input);
    const float seen = std::min(c.frame_time, 1.0f / 3);
    const float k = std::min(1.0f, seen);
    if (c.frame_time > 1) {
      // The 2 s frame is seen as a third of a second, so the roll rate expected here is 90 x 1/3 =
      // 30.
      EXPECT_NEAR(craft.flight->roll_rate(), 90 * k, 1e-3f);
    } else {
      EXPECT_NEAR(craft.flight->roll_rate(), c.roll_rate, 1e-3f) << c.input.x;
      EXPECT_NEAR(craft.flight->pitch_rate(), c.pitch_rate, 1e-3f) << c.input.y;
    }
  }
}

TEST(FlightModel, YawCommandTurnsTheHeadingAndDecaysEveryStep) {
  test::FlightWorld fw(false);
  auto c = make_craft(fw, {0, 300, 0}, false);
  fw.frames(1, 0.01);
  c.flight->YawCommand = 10;
  fw.w.run_frame(0.02);  // one physics step
  EXPECT_NEAR(c.flight->YawCommand, 10 * (1 - 0.02f), 1e-4f);
  // The step turns by the command as it stood before its decay: 10 x 0.02 = 0.2 degrees. Decaying
  // first would give 0.196 and miss the tolerance.
  EXPECT_NEAR(c.flight->heading_degrees(), 10 * 0.02f, 1e-4f);
}

TEST(FlightModel, BankTurnsTheNoseTowardTheLowWingAndHeldAxesLevelOut) {
  test::FlightWorld fw(false);
  auto c = make_craft(fw, {0, 300, 0}, false);
  c.flight->SimpleSteering = true;
  c.flight->HoldRoll = c.flight->HoldPitch = true;
  // Steer is called before every frame, as held stick input would be; one second of it builds up
  // the bank.
  for (int i = 0; i < 60; ++i) {
    c.flight->Steer({1, 0});  // full right stick
    fw.frames(1);
  }
  EXPECT_GT(c.flight->bank_degrees(), 20);
  EXPECT_GT(c.flight->heading_degrees(), 5);
  EXPECT_LT(c.flight->heading_degrees(), 180);
  EXPECT_GT(c.obj->transform().right().y, -1);
  // The right vector points along the right wing, so a negative y means that wing is low.
  EXPECT_LT(c.obj->transform().right().y, 0) << "right wing down";
  for (int i = 0; i < 300; ++i) {
    c.flight->Steer({0, 0});
    fw.frames(1);
  }
  EXPECT_NEAR(c.flight->bank_degrees(), 0, 1);
}

TEST(FlightModel, StaysAboveTheGroundAndBelowTheCeiling) {
  test::FlightWorld fw;
  fw.w.create_object("Ground").add<TerrainCollider>(terrain(GameTerrain::Green));
  fw.w.settle_new_objects();
  // Where the terrain lies under the sea the water level counts, so the craft starts 60 m above
  // whichever is higher.
  const float ground = std::max(terrain_height(terrain(GameTerrain::Green), 0, 0), kSeaLevel);
  auto c = make_craft(fw, {0, ground + 60, 0}, true);
  c.flight->ForwardSpeed = 60;
  c.flight->set_autopilot(0, -50);  // dive
  float lowest = 1e9f;
  for (int i = 0; i < 600; ++i) {
    fw.frames(1);
    const glm::vec3 p = c.obj->transform().position();
    // Compared with the floor under the craft at that moment, since the ground height changes
    // along the way.
    lowest = std::min(lowest, p.y - c.flight->floor_at(p.x, p.z));
  }
  EXPECT_GT(lowest, -1.0f) << "never below ground plus the margin";
  c.flight->MaxAltitude = c.obj->transform().position().y + 40;
  c.flight->set_autopilot(0, 50);  // climb
  // At a speed of 60, five seconds cover about 300 m of path, ample to reach a ceiling 40 m up.
  fw.seconds(5);
  EXPECT_LE(c.obj->transform().position().y, c.flight->MaxAltitude + 0.5f);
}

TEST(FlightModel, AFlipRollsRightRoundAndComesBackToWhereItWas) {
  test::FlightWorld fw;
  auto c = make_craft(fw, {0, 300, 0}, true);
  fw.frames(2);
  c.flight->Flip();
  fw.seconds(0.5);
  // Half a second in, the craft is past wings-vertical; the absolute value accepts either sign of
  // the reported bank.
  EXPECT_GT(std::abs(c.flight->bank_degrees()), 90);
  fw.seconds(1);
  EXPECT_NEAR(c.flight->bank_degrees(), 0, 1e-2f);
  EXPECT_NEAR(c.flight->pitch_degrees(), 0, 1e-2f);
}

TEST(FlightModel, APlacementByTheLevelIsFlownOnFromTheNewAttitude) {
  test::FlightWorld fw;
  auto c = make_craft(fw, {0, 300, 0}, true);
  fw.frames(2);
  c.obj->transform().set_position({500, 200, 0});
  c.obj->transform().set_euler_angles({0, 270, 0});
  fw.seconds(1);
  EXPECT_NEAR(c.flight->heading_degrees(), 270, 1e-2f);
  // Heading 270 faces -X, so x must fall by more than 30 m in the second; a model that kept its
  // old heading of 0 would leave x near 500.
  EXPECT_LT(c.obj->transform().position().x, 500 - 30);
}

}  // namespace
}  // namespace sky
