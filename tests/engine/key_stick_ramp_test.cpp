// Steering keys ease the stick out and let it spring back.
#include "engine/input/key_stick_ramp.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace sky {
namespace {

// Steps the ramp at 60 frames a second and returns the last stick. The added 0.5 rounds to the
// nearest frame, so 0.06 s is 3.6 and runs 4 frames; zero seconds returns the stick as it stands.
glm::vec2 hold(KeyStickRamp& r, glm::vec2 keys, double seconds) {
  glm::vec2 s = r.stick();
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) s = r.update(keys, 1.0f / 60);
  return s;
}

TEST(KeyStickRamp, AHeldKeyEasesOutSlowlyFirstAndReachesTheEndAfterTheRamp) {
  struct Case {
    double held;
    float low, high;  // the stick's deflection after holding that long (0.6 s ramp)
  };
  // The ranges lie around the square of held time over ramp time: 0.3 of 0.6 s gives 0.25, 0.5
  // gives about 0.69.
  for (const Case c : {Case{0.1, 0.02f, 0.04f}, Case{0.3, 0.24f, 0.26f}, Case{0.5, 0.68f, 0.71f}, Case{0.6, 1, 1},
                       Case{2.0, 1, 1}}) {
    KeyStickRamp r(0.6f);
    const glm::vec2 s = hold(r, {1, -1}, c.held);
    EXPECT_GE(s.x, c.low) << c.held << " s";
    EXPECT_LE(s.x, c.high) << c.held << " s";
    EXPECT_FLOAT_EQ(s.y, -s.x) << "both axes ease alike, each toward its own end";
  }
}

TEST(KeyStickRamp, ReleasedOrReversedTheStickCentresFourTimesFaster) {
  KeyStickRamp r(0.6f);
  hold(r, {1, 0}, 1.0);
  EXPECT_GT(hold(r, {0, 0}, 0.1).x, 0) << "still on its way back";
  // Centring takes 0.6 / 4 = 0.15 s, or 9 frames. The 6 frames above leave some deflection, and
  // these 4 more pass the end.
  EXPECT_EQ(hold(r, {0, 0}, 0.06), glm::vec2(0)) << "centred 0.15 s after the key went up";
  EXPECT_TRUE(r.centred());

  hold(r, {1, 0}, 1.0);
  EXPECT_GE(hold(r, {-1, 0}, 0.15).x, 0) << "the other key first brings the stick back through centre";
  EXPECT_LT(hold(r, {-1, 0}, 0.3).x, 0);
}

TEST(KeyStickRamp, NoRampGivesTheFullStickAtOnceAndBadValuesStayInRange) {
  KeyStickRamp instant(0);
  EXPECT_EQ(instant.update({-1, 1}, 1.0f / 60), glm::vec2(-1, 1));
  EXPECT_EQ(instant.update({0, 0}, 1.0f / 60), glm::vec2(0));
  EXPECT_FLOAT_EQ(KeyStickRamp(-2).ramp_seconds(), 0);
  EXPECT_FLOAT_EQ(KeyStickRamp(99).ramp_seconds(), KeyStickRamp::kMaxRampSeconds);
  // NaN has no nearest end of the range, so it takes the default instead.
  EXPECT_FLOAT_EQ(KeyStickRamp(std::nanf("")).ramp_seconds(), KeyStickRamp::kDefaultRampSeconds);
}

}  // namespace
}  // namespace sky
