// The small displays and eased values: the countdown clock, the waypoint marker, the camera
// focus easing, the coins paid per kill, the statistics texts and the cooldown dials.
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/level_play/hud_keep_clear.hpp"
#include "game/level_play/mission_way_point.hpp"
#include "game/level_play/times_2.hpp"
#include "game/player_data/coins_manager.hpp"
#include "game/player_data/score_script.hpp"
#include "game/player_data/statistics.hpp"
#include "game/player_data/value_lerp.hpp"
#include "tests/level_play/gameplay_world.hpp"

namespace sky {
namespace {

// The clock rounds to whole seconds before it splits them into minutes, so 59.5 shows 01:00 and
// not 00:60, and 119.6 shows 02:00. Halves go to the even second: 59.5 becomes 60 but 58.5 becomes
// 58. The off flag belongs to a rounded value of exactly one second: 1.2 sets it, while 0.4, which
// rounds to zero, does not.
TEST(CountdownClock, FormatsMinutesAndRoundedSecondsAndSwitchesOffAtOneSecond) {
  struct Case {
    float seconds;
    const char* text;
    bool off;
  };
  for (Case c : {Case{75.4f, "01:15", false}, Case{59.5f, "01:00", false}, Case{58.5f, "00:58", false},
                 Case{60.0f, "01:00", false}, Case{10.0f, "00:10", false}, Case{1.2f, "00:01", true},
                 Case{0.4f, "00:00", false}, Case{600.0f, "10:00", false}, Case{119.6f, "02:00", false}}) {
    // Declared inside the loop so that the true left by the 1.2 case cannot leak into the 0.4 case
    // after it.
    bool off = false;
    EXPECT_EQ(Times_2::format(c.seconds, off), c.text) << c.seconds;
    EXPECT_EQ(off, c.off) << c.seconds;
  }
}

// Sixty frames of a sixtieth take one second off the three, and the next sixty leave about one,
// where the text is disabled. Rounding gives each reading about half a second of slack, so a frame
// more or less does not change the result.
TEST(CountdownClock, CountsDownInGameTimeAndHidesItsTextAtOneSecond) {
  World w;
  Text* text = nullptr;
  w.scenes().register_scene("t", [&](World& w) {
    auto& o = w.create_object("Clock");
    text = &o.add<Text>();
    auto& c = o.add<Times_2>();
    c.timer = text;
    c.totalTime = 3;
  });
  w.scenes().load("t");
  for (int i = 0; i < 60; ++i) w.run_frame(1.0 / 60);
  EXPECT_EQ(text->text, "00:02");
  EXPECT_TRUE(text->enabled());
  for (int i = 0; i < 60; ++i) w.run_frame(1.0 / 60);
  EXPECT_FALSE(text->enabled());
}

// The marker's centre is kept half a picture away from the edges: with a 60 by 40 picture on 1280
// by 720, x stays within 30 to 1250 and y within 20 to 700. Behind the camera, x goes to an edge
// even when the point is well inside the screen: up to and including the middle, 640, it takes the
// left one, and 641 already takes the right. Height is still clamped as usual, so 5000 becomes
// 700.
TEST(WaypointMarker, StaysOnScreenAndPinsToTheNearEdgeWhenBehind) {
  const glm::vec2 screen{1280, 720}, img{60, 40};
  struct Case {
    glm::vec3 p;
    bool front;
    glm::vec2 at;
  };
  for (Case c : {Case{{640, 360, 10}, true, {640, 360}}, Case{{-50, 360, 10}, true, {30, 360}},
                 Case{{2000, 900, 10}, true, {1250, 700}}, Case{{100, -300, 10}, true, {100, 20}},
                 Case{{300, 360, -5}, false, {30, 360}}, Case{{641, 360, -5}, false, {1250, 360}},
                 Case{{640, 360, -5}, false, {30, 360}}, Case{{900, 5000, -5}, false, {1250, 700}}}) {
    const glm::vec2 at = MissionWayPoint::place(c.p, c.front, img, screen);
    EXPECT_FLOAT_EQ(at.x, c.at.x) << c.p.x << "," << c.p.y;
    EXPECT_FLOAT_EQ(at.y, c.at.y) << c.p.x << "," << c.p.y;
  }
  // Distances are cut to whole metres, not rounded: 153.8 reads 153m.
  EXPECT_EQ(MissionWayPoint::distance_text(153.8f), "153m");
  EXPECT_EQ(MissionWayPoint::distance_text(0.4f), "0m");
}

TEST(HudKeepClear, AMarkGoesToTheNearestFreeSpotInsideTheWindowAndThenBlocksTheNextOne) {
  // A 1280x720 window with a 200x100 panel in the top-left corner; marks are 40x40 boxes.
  const auto box = [](glm::vec2 c) { return Rect2{c - glm::vec2(20), c + glm::vec2(20)}; };
  HudKeepClear room({1280, 720});
  room.avoid(Rect2{{0, 0}, {200, 100}});
  EXPECT_EQ(room.place({640, 360}, box({640, 360})), glm::vec2(640, 360)) << "a free spot is kept";
  // Over the panel's right end: out to its right side, the nearer way.
  EXPECT_EQ(room.place({190, 50}, box({190, 50})), glm::vec2(224, 50));
  // The same spot again: that mark is in the way now, and the next one settles beside it.
  const glm::vec2 next = room.place({190, 50}, box({190, 50}));
  EXPECT_TRUE(next == glm::vec2(268, 50) || next == glm::vec2(224, 94)) << next.x << "," << next.y;
  // Off the window's corner: brought inside first.
  HudKeepClear open({1280, 720});
  EXPECT_EQ(open.place({-50, 800}, box({-50, 800})), glm::vec2(20, 700));
  // Nowhere free: it stays where it wanted to be, inside the window.
  HudKeepClear full({1280, 720});
  full.avoid(Rect2{{0, 0}, {1280, 720}});
  EXPECT_EQ(full.place({1300, 10}, box({1300, 10})), glm::vec2(1260, 20));
}

// The easing is read through the camera's follow-speed multiplier when there is a chase camera;
// without one the eased value itself is what the tests see.
class FocusEasing : public ::testing::Test {
 protected:
  World w;
  // Null until the scene's builder has run in SetUp.
  ValueLerp* lerp = nullptr;
  void SetUp() override {
    w.scenes().register_scene("t", [this](World& w) { lerp = &w.create_object("Lerp").add<ValueLerp>(); });
    w.scenes().load("t");
    w.run_frame(1.0 / 60);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) w.run_frame(1.0 / 60);
  }
};

// Calling startFocus again while the easing runs must not start it over, or a steadily firing gun
// would never bring the value to its end on time. One frame moves the value by 1.5 / 90, about
// 0.017, so the tolerance of 0.05 at the half-way check is worth about three frames.
TEST_F(FocusEasing, EasesTowardOneAndAHalfOverOneAndAHalfSecondsWhileFiring) {
  EXPECT_FLOAT_EQ(lerp->lerpedValue, 0);
  lerp->startFocus();
  for (int i = 0; i < 45; ++i) {
    frames(1);
    lerp->startFocus();  // the controller calls it every frame the gun fires
  }
  // Three quarters of a second: half way from 0 to 1.5.
  EXPECT_NEAR(lerp->lerpedValue, 0.75f, 0.05f);
  for (int i = 0; i < 60; ++i) {
    frames(1);
    lerp->startFocus();
  }
  // By now 105 frames, or 1.75 s, have passed, more than the 1.5 s the easing takes, so the value
  // must rest on the target despite the repeated calls.
  EXPECT_FLOAT_EQ(lerp->lerpedValue, 1.5f);
}

// A hundred frames are about 1.67 s, enough to finish the easing. No frame runs between EndFocus
// and the check, so the change to a half has to happen inside the call itself.
TEST_F(FocusEasing, EndFocusAfterAFinishedEasingJumpsToAHalf) {
  lerp->startFocus();
  frames(100);
  EXPECT_FLOAT_EQ(lerp->lerpedValue, 1.5f);
  lerp->EndFocus();
  EXPECT_FLOAT_EQ(lerp->lerpedValue, 0.5f);
}

TEST_F(FocusEasing, EndFocusMidwayEasesBackFromWhereTheValueIs) {
  lerp->startFocus();
  frames(30);
  const float mid = lerp->lerpedValue;
  // Half a second in, the value should be near 0.5. These bounds stop the test if the easing has
  // hardly begun or is almost done, since EndFocus takes another path once it has finished.
  ASSERT_GT(mid, 0.3f);
  ASSERT_LT(mid, 0.9f);
  lerp->EndFocus();
  frames(1);
  EXPECT_NEAR(lerp->lerpedValue, mid, 0.1f);
  frames(120);
  EXPECT_FLOAT_EQ(lerp->lerpedValue, 0.5f);
}

// Both ends of the range have to turn up among the 2000 payments. With a hundred equally likely
// amounts, the chance of missing a given one is 0.99 to the power 2000, about two in a billion.
// The starting values of low and high lie outside the range, so the first payment replaces them
// both.
TEST(KillCoins, EachKillPaysOneHundredToOneHundredNinetyNine) {
  World w;
  ScoreScript* score = nullptr;
  w.scenes().register_scene("t", [&](World& w) {
    auto& o = w.create_object("Score");
    score = &o.add<ScoreScript>();
    score->textScore = &o.add<Text>();
  });
  w.scenes().load("t");
  w.run_frame(1.0 / 60);
  w.run_frame(1.0 / 60);
  int low = 1000, high = 0;
  for (int i = 0; i < 2000; ++i) {
    // The payment is measured as the change in the stored score, so this also proves that each
    // kill is written to the store at once.
    const int before = w.store().get_int("score");
    score->NewRandomObject();
    const int paid = w.store().get_int("score") - before;
    low = std::min(low, paid);
    high = std::max(high, paid);
  }
  EXPECT_EQ(low, 100);
  EXPECT_EQ(high, 199);
  EXPECT_EQ(score->textScore->text, std::to_string(w.store().get_int("score")));
  EXPECT_EQ(score->currentscore, 0);
}

// Whole numbers carry no decimal point or trailing zeros, so 100.0 reads 100%. The case of 145 out
// of 150 has endless sixes: cut to what a float holds, it shows seven digits, 96.66666.
TEST(LevelStatistics, HealthShowsAtMostSevenSignificantDigitsWithAPercentSign) {
  World w;
  Statistics* stats = nullptr;
  w.scenes().register_scene("t", [&](World& w) {
    auto& o = w.create_object("Stats");
    stats = &o.add<Statistics>();
    stats->HealthText = &o.add<Text>();
  });
  w.scenes().load("t");
  w.run_frame(1.0 / 60);
  for (auto [life, text] : {std::pair{87.5f, "87.5%"}, std::pair{100.0f, "100%"}, std::pair{0.0f, "0%"},
                            std::pair{33.3f, "33.3%"}, std::pair{145 / 150.0f * 100, "96.66666%"},
                            std::pair{0.1f, "0.1%"}}) {
    stats->Healthh(life);
    EXPECT_EQ(stats->HealthText->text, text);
  }
  // The score is placed in the store directly, so myscore can become 777 only by being read from
  // there during killingEnemies.
  w.store().set_int("score", 777);
  stats->killingEnemies();
  EXPECT_EQ(stats->KillEnemyCount, 1);
  EXPECT_EQ(stats->myscore, 777);
}

// The stored total is set before the scene loads, so the first text shows 40. RewardedCoins then
// updates store and text within the call: 40 + 250 is 290, with no frame run in between.
TEST(SecondCashCounter, RewardedCoinsRaiseTheTotalAndShowIt) {
  World w;
  CoinsManager* coins = nullptr;
  w.store().set_int("TotalCash", 40);
  w.scenes().register_scene("t", [&](World& w) {
    auto& o = w.create_object("Cash");
    coins = &o.add<CoinsManager>();
    coins->CoinsText = &o.add<Text>();
  });
  w.scenes().load("t");
  w.run_frame(1.0 / 60);
  EXPECT_EQ(coins->CoinsText->text, "40");
  coins->RewardedCoins(250);
  EXPECT_EQ(w.store().get_int("TotalCash"), 290);
  EXPECT_EQ(coins->CoinsText->text, "290");
}

// The dodge and missile dials on the real gameplay interface.
class CooldownDials : public ::testing::Test {
 protected:
  test::GameplayWorld g;
  // The stored level has to be in place before start loads the scene.
  void SetUp() override {
    g.prepare(3);
    g.start();
  }
  // Physics steps until the running flag drops, pressing `button` in the first frame.
  int steps_until_ready(const char* button, bool& running) {
    g.w.input().set_button(button, true);
    // The button is down for this single frame, so the count covers one press. The running flag is
    // a reference into the manager, which lets the loop below see it drop. If the press did not
    // raise it, the result would be 1 and the callers' range checks would fail.
    g.w.run_frame(0.02);
    g.w.input().set_button(button, false);
    int steps = 1;
    // The limit ends the loop with a failed range check, not a hang, if the flag never drops.
    while (running && steps < 5000) {
      g.w.run_frame(0.02);
      ++steps;
    }
    return steps;
  }
};

// At 0.02 s a step, 991 steps are about 19.8 s for the dodge and 100 steps are 2 s for the
// missile. When the dodge dial ends, its button works again and the dial is hidden with its fill
// put back to 1, ready for the next press.
TEST_F(CooldownDials, TheDodgeDialRunsForAboutNineHundredNinetyStepsAndTheMissileDialForAboutNinetyNine) {
  GameManager& gm = g.flow();
  EXPECT_NEAR(steps_until_ready("Roll", gm.Isflipon), 991, 2);
  EXPECT_TRUE(gm.flipbutton->enabled());
  EXPECT_FALSE(gm.unfiller->enabled());
  EXPECT_FLOAT_EQ(gm.unfiller->fill_amount, 1);
  EXPECT_NEAR(steps_until_ready("Fire1", gm.IsMissileOn), 100, 2);
  EXPECT_TRUE(gm.missilebutton->enabled());
}

// The dial has to follow game time: the 100 frames after the pause are two seconds of real time,
// and the fill must not move at all.
TEST_F(CooldownDials, WhileRunningTheButtonIsDisabledAndAPauseFreezesTheDial) {
  GameManager& gm = g.flow();
  g.w.input().set_button("Roll", true);
  g.w.run_frame(0.02);
  g.w.input().set_button("Roll", false);
  g.w.run_frame(0.02);
  EXPECT_TRUE(gm.Isflipon);
  EXPECT_FALSE(gm.flipbutton->enabled());
  EXPECT_TRUE(gm.fakebtnimg->enabled());
  const float fill = gm.unfiller->fill_amount;
  EXPECT_LT(fill, 1.0f);
  gm.btn_pause();
  for (int i = 0; i < 100; ++i) g.w.run_frame(0.02);
  EXPECT_FLOAT_EQ(gm.unfiller->fill_amount, fill);
}

// The button is released after one millisecond, before a physics step is likely to have run, so
// the press must be remembered until the next one. The 31 frames add up to 0.031 s, longer than
// the 0.02 s step that the other dial tests count in.
TEST_F(CooldownDials, APressInAFrameWithoutAPhysicsStepStillStartsTheDial) {
  GameManager& gm = g.flow();
  // Short frames: most of them hold no physics step.
  g.w.input().set_button("Fire1", true);
  g.w.run_frame(0.001);
  g.w.input().set_button("Fire1", false);
  for (int i = 0; i < 30; ++i) g.w.run_frame(0.001);
  EXPECT_TRUE(gm.IsMissileOn);
}

}  // namespace
}  // namespace sky
