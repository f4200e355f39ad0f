#include "engine/core/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace sky {
namespace {

TEST(FramePacerTest, IntervalComesFromTheCommandLineThenTheGameThenTheDisplayWhenVsyncIsRefused) {
  struct Case {
    FramePacer::Inputs in;
    double expected;
  };
  const Case cases[] = {
      {{std::nullopt, -1, 75, false}, 1.0 / 75},  // vsync refused: the display's rate
      {{std::nullopt, -1, 0, false}, 1.0 / 60},   // refresh unknown
      {{std::nullopt, -1, 75, true}, 0.0},        // the swap waits by itself
      {{std::nullopt, 300, 75, true}, 1.0 / 300}, // the game's own target
      {{0, 300, 75, false}, 0.0},                 // --frame-cap 0 lifts every cap
      {{30, 300, 75, true}, 1.0 / 30},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(FramePacer::frame_interval(c.in), c.expected);
}

TEST(FramePacerTest, DeadlinesKeepTheRhythmAndASlowFrameIsNeverMadeToWait) {
  using namespace std::chrono_literals;
  FramePacer pacer(0.010);
  const auto t0 = FramePacer::Clock::time_point(1s);
  EXPECT_EQ(pacer.next_deadline(t0), t0 + 10ms);
  // A frame that ends 3 ms into the next turn is followed on the beat, not 10 ms after it ended.
  EXPECT_EQ(pacer.next_deadline(t0 + 13ms), t0 + 20ms);
  // A frame that took longer than its turn is followed at once, and the beat starts from it.
  EXPECT_EQ(pacer.next_deadline(t0 + 34ms), t0 + 34ms);
  EXPECT_EQ(pacer.next_deadline(t0 + 36ms), t0 + 44ms);
  // After a long stall: no wait, and no burst of short frames to catch up.
  EXPECT_EQ(pacer.next_deadline(t0 + 500ms), t0 + 500ms);
  EXPECT_EQ(pacer.next_deadline(t0 + 501ms), t0 + 510ms);
  pacer.set_interval(0);
  EXPECT_EQ(pacer.next_deadline(t0 + 600ms), t0 + 600ms);
}

}  // namespace
}  // namespace sky
