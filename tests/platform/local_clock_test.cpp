/*
 * Checks the conversion between calendar fields and a signed count of seconds, then the clock that
 * builds on it. The conversion is tried in both directions and across calendar boundaries. The
 * later tests lean on that arithmetic to measure gaps between readings and to move a hand-set wall
 * time. Readings combine the wall time with an offset, and freezing stops the wall time from
 * counting while explicit moves still do.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/local_clock.hpp"

namespace sky {
namespace {

TEST(LocalClock, CountsSecondsOnTheProlepticGregorianCalendar) {
  struct Case {
    LocalDateTime t;
    int64_t seconds;
  };
  // The fields are counted with no time zone applied: 15:05:09 adds 54309 seconds to the start of
  // its day, 1734566400, which gives 1734620709.
  const Case cases[] = {
      {{1970, 1, 1, 0, 0, 0}, 0},
      {{1969, 12, 31, 23, 59, 59}, -1},
      {{2024, 12, 19, 15, 5, 9}, 1734620709},
      {{2000, 2, 29, 12, 0, 0}, 951825600},
      {{1, 1, 1, 0, 0, 0}, -62135596800},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_seconds_since_epoch(c.t), c.seconds) << c.seconds;
    // The way back has to round down for negative counts: -1 is the last second of 1969, not a
    // moment on the first day of 1970.
    EXPECT_EQ(from_seconds_since_epoch(c.seconds), c.t) << c.seconds;
  }
}

TEST(LocalClock, AddsSecondsAcrossMonthYearAndLeapDayBoundaries) {
  EXPECT_EQ(add_seconds({2024, 2, 28, 23, 59, 59}, 1), (LocalDateTime{2024, 2, 29, 0, 0, 0}));
  EXPECT_EQ(add_seconds({2023, 2, 28, 23, 59, 59}, 1), (LocalDateTime{2023, 3, 1, 0, 0, 0}));
  // 2100 divides by 100 but not by 400, so it has no 29 February and one day after the 28th is 1
  // March.
  EXPECT_EQ(add_seconds({2100, 2, 28, 12, 0, 0}, 86400), (LocalDateTime{2100, 3, 1, 12, 0, 0}));
  EXPECT_EQ(add_seconds({2024, 12, 31, 23, 0, 0}, 3600), (LocalDateTime{2025, 1, 1, 0, 0, 0}));
  EXPECT_EQ(add_seconds({2025, 1, 1, 0, 0, 0}, -1), (LocalDateTime{2024, 12, 31, 23, 59, 59}));
  // The result is the first argument minus the second, so a later first argument gives a positive
  // number.
  EXPECT_EQ(seconds_between({2024, 12, 20, 15, 5, 9}, {2024, 12, 19, 15, 5, 9}), 86400);
  EXPECT_EQ(seconds_between({2024, 12, 18, 15, 5, 9}, {2024, 12, 19, 15, 5, 9}), -86400);
}

TEST(LocalClock, NowIsTheLocalTimeMovedByTheOffset) {
  LocalClock real;
  LocalClock moved;
  moved.advance(std::chrono::hours(24));
  moved.advance(std::chrono::minutes(-30));
  // Moves add up instead of replacing each other: 24 hours less 30 minutes leaves 84600 seconds.
  EXPECT_EQ(moved.offset(), std::chrono::seconds(23 * 3600 + 1800));
  // The two readings may straddle a second boundary.
  const int64_t gap = seconds_between(moved.now(), real.now());
  // C++ does not fix which argument is read first, so the gap can be off by a second either way;
  // hence the absolute value.
  EXPECT_LE(std::llabs(gap - (23 * 3600 + 1800)), 1);

  const LocalDateTime t = real.now();
  EXPECT_GE(t.year, 2024);
  EXPECT_GE(t.month, 1);
  EXPECT_LE(t.month, 12);
}

// The real time under the clock, moved by hand.
class HandWallClock final : public LocalClock {
 public:
  LocalDateTime wall{2027, 1, 4, 21, 0, 0};

 protected:
  // Only the source of real time is replaced; offset, freezing and release remain the base class's
  // own.
  LocalDateTime wall_now() const override { return wall; }
};

TEST(LocalClock, AFrozenClockHoldsItsMomentAndRunsOnFromItWhenReleased) {
  HandWallClock c;
  c.advance(std::chrono::hours(1));
  c.freeze();
  c.wall = add_seconds(c.wall, 600);  // real time passes: the frozen clock does not see it
  // 21:00 plus the hour's offset, held at the freeze; the 600 seconds that passed since are left
  // out.
  EXPECT_EQ(c.now(), (LocalDateTime{2027, 1, 4, 22, 0, 0}));
  c.advance(std::chrono::seconds(30));  // a move still moves it
  EXPECT_EQ(c.now(), (LocalDateTime{2027, 1, 4, 22, 0, 30}));
  c.set_moment({2027, 1, 5, 12, 0, 0});
  EXPECT_EQ(c.now(), (LocalDateTime{2027, 1, 5, 12, 0, 0}));
  c.run();
  EXPECT_FALSE(c.frozen());
  // Release does not catch up on the time missed while frozen.
  EXPECT_EQ(c.now(), (LocalDateTime{2027, 1, 5, 12, 0, 0}));
  c.wall = add_seconds(c.wall, 5);
  EXPECT_EQ(c.now(), (LocalDateTime{2027, 1, 5, 12, 0, 5}));
  // Set while running: it reads the moment now and keeps running from there.
  c.set_moment({2030, 6, 1, 0, 0, 0});
  c.wall = add_seconds(c.wall, 2);
  EXPECT_EQ(c.now(), (LocalDateTime{2030, 6, 1, 0, 0, 2}));
}

}  // namespace
}  // namespace sky
