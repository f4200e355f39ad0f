/*
 * Tests the throttle at two levels: raceManager::eased_speed is called directly with plain
 * numbers, and whole frames are run in a FlightWorld where raceManager changes the ForwardSpeed of
 * FlightModel::current and shows the result. The frame tests create their objects, wire
 * raceManager's pointers and settle the world before running a frame. FlightModel::current is
 * static, so each of those tests sets it for itself.
 */
#include <gtest/gtest.h>

#include "game/aircraft/flight_model.hpp"
#include "game/aircraft/race_manager.hpp"
#include "tests/aircraft/flight_test_world.hpp"

namespace sky {
namespace {

struct ThrottleCase {
  float speed;
  bool increase, decrease;
  float frame_time;
  float expected;
};

TEST(Throttle, EasesTowardEightyFiveFortyOrTwentyByTheFrameTime) {
  // While speeding up the fraction is the frame time, otherwise five times that, and it stops at
  // 1. From 60 with nothing held, 0.3 s gives 1.5, capped to 1, so the speed lands on 40. Slowing
  // down from 10 rises to 12.5, because 20 is a target and not a limit.
  const ThrottleCase cases[] = {
      {40, true, false, 0.1f, 40 + 45 * 0.1f},   // speed-up: one frame time per frame
      {40, true, false, 2.0f, 85},               // the fraction is capped at 1
      {60, false, false, 0.1f, 60 - 20 * 0.5f},  // released: five times faster, toward 40
      {60, false, false, 0.3f, 40},
      {60, false, true, 0.1f, 60 - 40 * 0.5f},   // slow-down toward 20, five times faster
      {10, false, true, 0.05f, 10 + 10 * 0.25f},
      {60, true, true, 0.1f, 60},                // both held: no change
      {60, false, false, 0.0f, 60},              // paused
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(raceManager::eased_speed(c.speed, c.increase, c.decrease, c.frame_time), c.expected)
        << "from " << c.speed << " inc " << c.increase << " dec " << c.decrease << " t " << c.frame_time;
}

TEST(Throttle, SpeedLinesShowExactlyFromFortyFiveAndTheTextRoundsToAWholeNumber) {
  struct LineCase {
    float speed;
    bool lines;
    const char* text;
  };
  // 44.99 separates the two rules: the text rounds up to 45, but the lines compare the unrounded
  // speed and stay off.
  const LineCase cases[] = {{44.99f, false, "Speed : 45"}, {45.0f, true, "Speed : 45"}, {85, true, "Speed : 85"},
                            {20.4f, false, "Speed : 20"}};
  for (const auto& c : cases) {
    test::FlightWorld fw(false);
    auto& aircraft = fw.w.create_object("Aircraft");
    auto& flight = aircraft.add<FlightModel>();
    auto& hud = fw.w.create_object("Throttle");
    auto& race = hud.add<raceManager>();
    auto& lines = fw.w.create_object("SpeedLines");
    race.speedLines = &lines;
    race.speedText = &fw.w.create_object("SpeedText").add<Text>();
    fw.w.settle_new_objects();
    FlightModel::current = &flight;
    flight.ForwardSpeed = c.speed;
    race.clickIncreaseButton();
    race.clickDecreaseButton();  // both held: the speed stays put
    fw.frames(1);
    EXPECT_FLOAT_EQ(flight.ForwardSpeed, c.speed);
    EXPECT_EQ(lines.active_self(), c.lines) << c.speed;
    EXPECT_EQ(race.speedText->text, c.text);
    race.UNclickIncreaseButton();
    race.UNclickDecreaseButton();
    fw.frames(1);
    // This holds because no case starts at 40, where easing would leave the speed unchanged.
    EXPECT_NE(flight.ForwardSpeed, c.speed) << "released buttons ease toward cruise";
  }
}

TEST(Throttle, WithoutAPlayerFlightModelNothingIsShown) {
  test::FlightWorld fw(false);
  FlightModel::current = nullptr;
  auto& race = fw.w.create_object("Throttle").add<raceManager>();
  race.speedText = &fw.w.create_object("SpeedText").add<Text>();
  fw.w.settle_new_objects();
  fw.frames(2);
  EXPECT_EQ(race.speedText->text, "");
}

}  // namespace
}  // namespace sky
