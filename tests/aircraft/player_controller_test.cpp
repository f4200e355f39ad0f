/*
 * Flies a spawned player aircraft in a world without physics, sets buttons, stick axes and tilt by
 * hand, and reads the outcome from the controller, flight model, launchers and log. Input set
 * before a frame is what that frame sees, so each test follows the order set, step, check. Nearly
 * all steps are 0.05 s, and the expected timers and rates are worked out from that step. The last
 * test adds level objects and checks how losing an aircraft settles the level.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody.hpp"
#include "game/aircraft/aircraft_factory.hpp"
#include "game/aircraft/flight_model.hpp"
#include "game/aircraft/player_controller.hpp"
#include "game/aircraft/weapon_launcher.hpp"
#include "game/aircraft/weapon_rack.hpp"
#include "game/player_data/value_lerp.hpp"
#include "tests/aircraft/flight_test_world.hpp"

namespace sky {
namespace {

// The aircraft is settled before its components are fetched, and one frame then runs so that tests
// begin after the start calls. Values a test writes to the controller afterwards are therefore not
// overwritten by its start.
struct ControllerFixture : ::testing::Test {
  test::FlightWorld fw{false};
  GameObject* aircraft = nullptr;
  PlayerController* pc = nullptr;
  FlightModel* flight = nullptr;

  ControllerFixture() {
    aircraft = &spawn_player_aircraft(fw.w, 0, nullptr);
    aircraft->transform().set_position({0, 200, 0});
    fw.w.settle_new_objects();
    pc = aircraft->get<PlayerController>();
    flight = aircraft->get<FlightModel>();
    fw.frames(1, 0.05);  // starts run
  }
  // Holds the button for exactly one frame, so each call is a separate press and also moves the
  // clock on by 0.05 s.
  void press_roll() {
    fw.w.input().set_button("Roll", true);
    fw.frames(1, 0.05);
    fw.w.input().set_button("Roll", false);
  }
};

// Times since the first press began: the second press comes at 0.35 s, inside the roll; the third
// at 1.2 s, after the roll but inside the cooldown; the fourth at 2.25 s, with both run out.
// Changing a wait can move a press into another phase.
TEST_F(ControllerFixture, TheDodgeRunsReadyRollingCoolingAndIgnoresPressesWhileBusy) {
  test::LogCapture log;
  const glm::quat rest = pc->graphic->transform().rotation();
  press_roll();
  EXPECT_EQ(log.count("axis2"), 1);
  EXPECT_EQ(log.count("Rolling!"), 1);
  EXPECT_GT(pc->dodgeTimer, 0);
  EXPECT_FLOAT_EQ(pc->dodgeCool, 1);

  fw.seconds(0.3, 0.05);
  press_roll();  // rolling: ignored
  EXPECT_EQ(log.count("Rolling!"), 1);
  EXPECT_GT(pc->dodgeTimer, 0);
  EXPECT_FLOAT_EQ(pc->dodgeCool, 1) << "the cooldown waits for the roll to end";
  EXPECT_NE(pc->graphic->transform().rotation(), rest) << "the model flips during the roll";

  fw.seconds(0.8, 0.05);
  EXPECT_EQ(log.count("Roll Over!"), 1);
  EXPECT_EQ(log.count("reset rotation jet"), 1);
  EXPECT_LE(pc->dodgeTimer, 0);
  EXPECT_GT(pc->dodgeCool, 0);
  press_roll();  // cooling: ignored
  EXPECT_EQ(log.count("Rolling!"), 1);

  fw.seconds(1.0, 0.05);
  EXPECT_LE(pc->dodgeCool, 0);
  press_roll();  // ready again
  EXPECT_EQ(log.count("Rolling!"), 2);
}

TEST_F(ControllerFixture, TheDodgePushesTheBodyForwardAndTheModelReturnsToRest) {
  Rigidbody* rb = aircraft->get<Rigidbody>();
  flight->VelocityResponse = 0;  // keep the push visible
  // Speed along the nose before the push; subtracting it later leaves only what the dodge added.
  const float before = glm::dot(rb->velocity(), aircraft->transform().forward());
  press_roll();
  fw.seconds(1.2, 0.05);
  const float after = glm::dot(rb->velocity(), aircraft->transform().forward());
  // Forward push of d x dodgeForce per second of roll: 2 x 50 over one second.
  EXPECT_NEAR(after - before, 100, 6);
  // 801 frames of easing at three frame times each: the model is back at rest.
  fw.frames(801, 0.05);
  const glm::quat g = pc->graphic->transform().rotation(), r = pc->startpos->transform().rotation();
  // A quaternion and its negative are the same rotation, hence the absolute value. The bound
  // allows a difference of about half a degree.
  EXPECT_GT(std::abs(glm::dot(g, r)), 0.99999f);
  EXPECT_EQ(pc->return_routines(), 0);
  EXPECT_GE(pc->time, 10);
}

// One stick position and the commands expected from it, which are the dir in the case's note times
// 3.5: an axis of 1 gives 0.5, then 1.75.
struct StickCase {
  float mouse_x, mouse_y;
  float roll_command, pitch_command;  // what reaches Steer
};

TEST_F(ControllerFixture, AStickLongerThanOneIsScaledToLengthOneAndAShorterOneIsUsedUnchanged) {
  const StickCase cases[] = {
      {4, 0, 3.5f, 0},                      // dir (2, 0) -> (1, 0)
      {1, 0, 1.75f, 0},                     // dir (0.5, 0) unchanged
      {2, 2, 3.5f * 0.70710678f, 3.5f * 0.70710678f},  // dir (1, -1) -> length 1
      {0, -1, 0, -1.75f},                   // stick down: negative pitch command
  };
  for (const auto& c : cases) {
    flight->RollLimit = flight->PitchLimit = 10;  // no clamping: see the raw command
    // The largest expected command is 3.5, well under the limit of 10, and a speed of 1 leaves it
    // unscaled in the rate.
    flight->RollSpeed = flight->PitchSpeed = 1;
    fw.w.input().set_axis("Mouse X", c.mouse_x);
    fw.w.input().set_axis("Mouse Y", c.mouse_y);
    fw.frames(1, 0.05);  // reads the stick
    // Steer eases the rate by the frame time from where it was: solve for the command.
    const float roll_before = flight->roll_rate(), pitch_before = flight->pitch_rate();
    fw.frames(1, 0.05);
    const float k = 0.05f;
    // The new rate is old * (1 - k) + command * k. Going from 0.1 to 0.27 gives (0.27 - 0.095) /
    // 0.05 = 3.5. Dividing by k also magnifies rate errors twentyfold.
    EXPECT_NEAR((flight->roll_rate() - roll_before * (1 - k)) / k, c.roll_command, 1e-3f) << c.mouse_x << "," << c.mouse_y;
    EXPECT_NEAR((flight->pitch_rate() - pitch_before * (1 - k)) / k, c.pitch_command, 1e-3f) << c.mouse_x << "," << c.mouse_y;
  }
}

TEST_F(ControllerFixture, WhileInactiveNothingIsSteeredOrFiredYetTheCooldownStillRuns) {
  pc->Active = false;
  pc->dodgeCool = 1;
  WeaponLauncher* gun = flight->Weapons->launcher(0);
  fw.w.input().set_axis("Mouse X", 1);
  fw.w.input().set_button("Fire4", true);
  fw.w.input().set_button("Fire1", true);
  const float yaw = flight->YawCommand;
  fw.seconds(0.5, 0.05);
  EXPECT_EQ(flight->roll_rate(), 0);
  EXPECT_EQ(gun->shots_fired(), 0);
  // Only a rise would fail here; the yaw command may stay or fall while inactive.
  EXPECT_LT(flight->YawCommand, yaw + 1e-6f);
  // Ten frames of 0.05 s take 1 down to 0.5. The tolerance is smaller than one frame, so a single
  // skipped or doubled countdown step shows.
  EXPECT_NEAR(pc->dodgeCool, 0.5f, 0.03f);
  // The stick and both buttons are still held from above, so the flag alone accounts for the
  // change that follows.
  pc->Active = true;
  fw.seconds(0.5, 0.05);
  EXPECT_GT(flight->roll_rate(), 0);
  EXPECT_GT(gun->shots_fired(), 0);
}

// The y tilt of -0.3 is the resting one and must cancel out exactly, while the x tilt of 0.2 feeds
// both roll and yaw.
TEST_F(ControllerFixture, TiltSteeringWithTheRestingTiltGivesNoPitchAndHoldsOnlyTheRoll) {
  pc->Acceleration = true;
  fw.w.input().set_acceleration({0.2f, -0.3f, 0});
  fw.frames(3, 0.05);
  EXPECT_FLOAT_EQ(flight->pitch_rate(), 0);
  EXPECT_GT(flight->roll_rate(), 0);
  EXPECT_GT(flight->YawCommand, 0);
  EXPECT_TRUE(flight->HoldRoll);
  EXPECT_FALSE(flight->HoldPitch);
  EXPECT_FALSE(flight->HoldYaw);
}

TEST_F(ControllerFixture, TheGunButtonFocusesTheCameraInTheFrameItIsHeldAndReleasesItAfter) {
  auto& lerp = fw.w.create_object("Lerp").add<ValueLerp>();
  fw.frames(1, 0.05);
  fw.w.input().set_button("Fire4", true);
  fw.frames(1, 0.05);
  EXPECT_TRUE(lerp.start);
  EXPECT_FALSE(lerp.stop);
  EXPECT_EQ(flight->Weapons->launcher(0)->shots_fired(), 1);
  fw.w.input().set_button("Fire4", false);
  fw.frames(1, 0.05);
  EXPECT_FALSE(lerp.start);
  EXPECT_TRUE(lerp.stop);
}

TEST_F(ControllerFixture, SensitivityFromTheSliderIsStoredButEveryLevelStartsAtOneHalf) {
  pc->AdjustSens(0.8f);
  EXPECT_FLOAT_EQ(pc->Sensitivity, 0.8f);
  EXPECT_FLOAT_EQ(fw.w.store().get_float("slider"), 0.8f);
  // The store still holds 0.8 when this aircraft starts, so its 0.5 shows that the saved slider
  // value is not applied at start.
  auto& second = spawn_player_aircraft(fw.w, 1, nullptr);
  fw.frames(2, 0.05);
  EXPECT_FLOAT_EQ(second.get<PlayerController>()->Sensitivity, 0.5f);
}

// On a slow machine a key can go down and up again between two frames: the press still counts,
// for the frame it falls in, and only for that one.
TEST_F(ControllerFixture, APressAndReleaseBetweenTwoFramesFiresOnce) {
  for (const char* button : {"Fire4", "Fire1"}) {
    // Fire4 works launcher 0, while Fire1 works whichever launcher is currently selected.
    WeaponLauncher* launcher = std::string(button) == "Fire4" ? flight->Weapons->launcher(0) : flight->Weapons->launcher(flight->Weapons->CurrentLauncher);
    ASSERT_NE(launcher, nullptr) << button;
    fw.seconds(2.0, 0.05);  // past any fire interval
    const int before = launcher->shots_fired();
    fw.w.input().set_button(button, true);
    fw.w.input().set_button(button, false);
    fw.frames(1, 0.05);
    EXPECT_EQ(launcher->shots_fired(), before + 1) << button;
    fw.seconds(2.0, 0.05);
    EXPECT_EQ(launcher->shots_fired(), before + 1) << button << ": the tap is not held on";
  }
}

TEST(PlayerAircraftLoss, EndsTheLevelOnceAndNeverAfterTheOutcomeIsSettled) {
  test::FlightWorld fw(false);
  test::LevelObjects level(fw.w, 3);
  auto& first = spawn_player_aircraft(fw.w, 0, nullptr);
  auto& second = spawn_player_aircraft(fw.w, 1, nullptr);
  fw.frames(2);
  // With the outcome already settled, losing the first aircraft must not end the level. Clearing
  // the flag below lets the second loss count.
  level.level->isComp = true;
  fw.w.destroy(&first);
  fw.frames(2);
  EXPECT_FALSE(level.flow->isOver);

  level.level->isComp = false;
  fw.w.destroy(&second);
  fw.frames(2);
  EXPECT_TRUE(level.level->isComp);
  EXPECT_TRUE(level.flow->isOver);
  // Running on for six seconds gives a repeated failure report time to appear before the count is
  // checked.
  fw.seconds(6);
  EXPECT_EQ(fw.events_starting("level_failed_"), 1);
}

}  // namespace
}  // namespace sky
