// A newcomer at the keyboard gets through the early levels within two tries.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "tests/aircraft/test_pilot.hpp"

namespace sky {
namespace {

using test::LevelRun;
using test::PilotStyle;

struct QuietLog {
  QuietLog() { Log::set_enabled(false); }
  ~QuietLog() { Log::set_enabled(true); }
};

// The tries a newcomer needs on `level` with `seed` (each try a fresh scene with its own seed),
// or 0 when `tries` were not enough. Prints every try.
int tries_to_win(int level, unsigned seed, int tries = 2) {
  for (int t = 1; t <= tries; ++t) {
    const LevelRun r = test::fly_level(level, PilotStyle::Newcomer, seed * 100 + t, 180);
    std::printf("newcomer level %d seed %2u try %d: %s at %6.1f s, first hit at %5.1f s, hp %3d/%3d, kills %d/%d\n",
                level, seed, t, r.won ? "won " : r.died ? "died" : r.end_time >= 0 ? "lost" : "open", r.end_time,
                r.first_hit, r.hp, r.hp_max, r.kills, r.quota);
    if (r.won) return t;
  }
  return 0;
}

// Level 2 used to start its helicopters right under the player, shooting from about 6 s into
// the level; now nothing reaches the player before it has flown toward the fight.
TEST(NewcomerPilot, WinsLevelTwoWithinTwoTriesAndIsNotShotInTheFirstSeconds) {
  QuietLog quiet;
  for (unsigned seed : {1u, 2u, 3u}) {
    EXPECT_GT(tries_to_win(2, seed), 0) << "seed " << seed;
    const LevelRun first = test::fly_level(2, PilotStyle::Newcomer, seed * 100 + 1, 20);
    EXPECT_TRUE(first.first_hit < 0 || first.first_hit >= 12) << "seed " << seed << ": hit at " << first.first_hit << " s";
  }
}

// The wider sweep, for tuning the early levels (run with --gtest_also_run_disabled_tests):
// SKY_SEEDS seeds (20 by default) on the levels in SKY_LEVELS (default "2").
TEST(NewcomerPilot, DISABLED_PrintsTheTriesOverManySeeds) {
  QuietLog quiet;
  const int seeds = std::getenv("SKY_SEEDS") ? std::atoi(std::getenv("SKY_SEEDS")) : 20;
  std::vector<int> levels;
  for (std::istringstream in(std::getenv("SKY_LEVELS") ? std::getenv("SKY_LEVELS") : "2"); in;) {
    int n = 0;
    if (in >> n) levels.push_back(n);
  }
  for (int level : levels) {
    int first = 0, second = 0;
    for (int s = 1; s <= seeds; ++s) {
      const int t = tries_to_win(level, static_cast<unsigned>(s));
      first += t == 1;
      second += t == 2;
    }
    std::printf("level %d: won on the first try %d of %d, on the second %d, not within two %d\n", level, first,
                seeds, second, seeds - first - second);
  }
}

}  // namespace
}  // namespace sky
