// A newcomer at the keyboard gets through the early levels within two tries.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/aircraft/test_pilot.hpp"

namespace sky {
namespace {

using test::LevelRun;
using test::LevelStart;
using test::PilotStyle;

struct QuietLog {
  QuietLog() { Log::set_enabled(false); }
  ~QuietLog() { Log::set_enabled(true); }
};

const char* start_name(LevelStart s) {
  return s == LevelStart::Lesson ? "lesson" : s == LevelStart::BeforeFirstWin ? "unwon" : "plain";
}

// The tries a newcomer needs on `level` with `seed` (each try a fresh scene with its own seed),
// or 0 when `tries` were not enough. Prints every try. The first try starts as `first`; a lost
// lesson flight is followed by a start with the lesson done (the newcomer fires in it) and no
// level won yet.
int tries_to_win(int level, unsigned seed, int tries = 2, LevelStart first = LevelStart::Plain) {
  LevelStart start = first;
  for (int t = 1; t <= tries; ++t) {
    const LevelRun r = test::fly_level(level, PilotStyle::Newcomer, seed * 100 + t, 180, 0, start);
    std::string damage;
    for (const auto& [by, hp] : r.damage_by) damage += " " + by + " " + std::to_string(hp);
    std::printf("newcomer level %d %-6s seed %2u try %d: %s at %6.1f s, first hit at %5.1f s by %s, hp %3d/%3d, kills %d/%d, damage:%s; kills: %s\n",
                level, start_name(start), seed, t, r.won ? "won " : r.died ? "died" : r.end_time >= 0 ? "lost" : "open", r.end_time,
                r.first_hit, r.first_hit_by.empty() ? "-" : r.first_hit_by.c_str(), r.hp, r.hp_max, r.kills, r.quota,
                damage.c_str(), r.kill_log.c_str());
    if (r.won) return t;
    if (start == LevelStart::Lesson) start = LevelStart::BeforeFirstWin;
  }
  return 0;
}

// Level 2 used to start its helicopters right under the player, shooting from about 6 s into
// the level; level 1's first scout hovered 500 m ahead of the lesson's spawn point and shot at
// a player still being shown the stick from about 6 s in. Now nothing reaches the player before
// it has flown toward the fight, on level 1 also on a fresh player's starts (the lesson flight,
// and the starts from the lesson's spawn point until a level is won). Level 4's outpost stood
// in one knot under its guard helicopters: a newcomer overflew it pass after pass, too close to
// line up on the next target, while the jets wore it down; its targets now stand along the road
// in, one after another.
TEST(NewcomerPilot, WinsTheEarlyLevelsWithinTwoTriesAndIsNotShotInTheFirstSeconds) {
  QuietLog quiet;
  struct Case {
    int level;
    LevelStart start;
  };
  for (const Case c : {Case{2, LevelStart::Plain}, Case{1, LevelStart::Lesson}, Case{1, LevelStart::BeforeFirstWin},
                       Case{4, LevelStart::Plain}}) {
    for (unsigned seed : {1u, 2u, 3u}) {
      const char* start = start_name(c.start);
      EXPECT_GT(tries_to_win(c.level, seed, 2, c.start), 0) << "level " << c.level << " " << start << " seed " << seed;
      const LevelRun first = test::fly_level(c.level, PilotStyle::Newcomer, seed * 100 + 1, 20, 0, c.start);
      EXPECT_TRUE(first.first_hit < 0 || first.first_hit >= 12)
          << "level " << c.level << " " << start << " seed " << seed << ": hit at " << first.first_hit << " s";
    }
  }
}

// The wider sweep, for tuning the early levels (run with --gtest_also_run_disabled_tests):
// SKY_SEEDS seeds (20 by default) on the levels in SKY_LEVELS (default "2"); SKY_START "lesson"
// or "unwon" starts the first tries as a fresh player's (default "plain").
TEST(NewcomerPilot, DISABLED_PrintsTheTriesOverManySeeds) {
  QuietLog quiet;
  const int seeds = std::getenv("SKY_SEEDS") ? std::atoi(std::getenv("SKY_SEEDS")) : 20;
  std::vector<int> levels;
  for (std::istringstream in(std::getenv("SKY_LEVELS") ? std::getenv("SKY_LEVELS") : "2"); in;) {
    int n = 0;
    if (in >> n) levels.push_back(n);
  }
  const std::string start_text = std::getenv("SKY_START") ? std::getenv("SKY_START") : "plain";
  LevelStart start = LevelStart::Plain;
  for (LevelStart s : {LevelStart::Lesson, LevelStart::BeforeFirstWin})
    if (start_text == start_name(s)) start = s;
  for (int level : levels) {
    int first = 0, second = 0;
    for (int s = 1; s <= seeds; ++s) {
      const int t = tries_to_win(level, static_cast<unsigned>(s), 2, start);
      first += t == 1;
      second += t == 2;
    }
    std::printf("level %d: won on the first try %d of %d, on the second %d, not within two %d\n", level, first,
                seeds, second, seeds - first - second);
  }
}

}  // namespace
}  // namespace sky
