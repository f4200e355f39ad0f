#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "tests/aircraft/test_pilot.hpp"

namespace sky {
namespace {

using test::fly_level;
using test::LevelRun;
using test::PilotStyle;

struct QuietLog {
  QuietLog() { Log::set_enabled(false); }
  ~QuietLog() { Log::set_enabled(true); }
};

void print(const char* who, const LevelRun& r) {
  std::printf("%-6s level %2d: %s at %6.1f s, hp %3d/%3d, kills %d/%d\n", who, r.level,
              r.won ? "won " : r.died ? "died" : r.end_time >= 0 ? "lost" : "open", r.end_time, r.hp, r.hp_max, r.kills,
              r.quota);
}

// A player who steers roughly at the enemies and holds the gun wins the first levels, the first
// two with most of the aircraft left. Deterministic: one fixed seed.
TEST(TestPilotCampaign, TheTestPilotWinsTheFirstThreeLevels) {
  QuietLog quiet;
  struct Case {
    int level;
    double within;     // seconds from the scene start
    double min_health; // share of hit points left
  };
  for (const Case c : {Case{1, 60, 0.8}, Case{2, 90, 0.6}, Case{3, 120, 0.5}}) {
    const LevelRun r = fly_level(c.level, PilotStyle::Chase, 1, c.within);
    print("chase", r);
    EXPECT_TRUE(r.won) << "level " << c.level << ": " << r.kills << " of " << r.quota << " kills";
    EXPECT_FALSE(r.died) << "level " << c.level;
    ASSERT_GT(r.hp_max, 0);
    EXPECT_GE(static_cast<double>(r.hp) / r.hp_max, c.min_health) << "level " << c.level;
  }
}

// Doing nothing in the first level may lose it, but slowly.
TEST(TestPilotCampaign, AnIdlePlayerSurvivesTheFirstMinuteOfTheFirstLevel) {
  QuietLog quiet;
  const LevelRun r = fly_level(1, PilotStyle::Idle, 1, 60);
  EXPECT_FALSE(r.died) << "shot down after " << r.end_time << " s";
  EXPECT_GT(r.hp, r.hp_max / 2);
}

// The balance table over a few seeds, for tuning (run with --gtest_also_run_disabled_tests):
// the test pilot, an idle player and one who only holds the gun. SKY_LEVELS="1 2 9" picks the
// levels (1-8 by default), SKY_SEEDS the number of seeds, SKY_AIRCRAFT the hangar aircraft,
// SKY_CHASE_ONLY leaves out the idle and gun-only runs.
TEST(TestPilotCampaign, DISABLED_PrintsTheBalanceTable) {
  QuietLog quiet;
  const int seeds = std::getenv("SKY_SEEDS") ? std::atoi(std::getenv("SKY_SEEDS")) : 3;
  const int aircraft = std::getenv("SKY_AIRCRAFT") ? std::atoi(std::getenv("SKY_AIRCRAFT")) : 0;
  std::vector<int> levels;
  if (const char* only = std::getenv("SKY_LEVELS")) {
    for (std::istringstream in(only); in;) {
      int n = 0;
      if (in >> n) levels.push_back(n);
    }
  }
  if (levels.empty())
    for (int level = 1; level <= 8; ++level) levels.push_back(level);
  for (int level : levels) {
    for (int s = 1; s <= seeds; ++s) print("chase", fly_level(level, PilotStyle::Chase, s, 180, aircraft));
    if (std::getenv("SKY_CHASE_ONLY")) continue;
    print("idle", fly_level(level, PilotStyle::Idle, 1));
    print("gun", fly_level(level, PilotStyle::Gun, 1));
  }
}

}  // namespace
}  // namespace sky
