// The game's sounds: each one its length, in range, audible, and the loops seamless.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/clip_registry.hpp"
#include "game/content/sounds/game_sounds.hpp"
#include "game/content/sounds/voice_sounds.hpp"

namespace sky {
namespace {

// Both tests synthesize at this one rate, so the sample counts and values they compare are on the
// same scale.
constexpr int kRate = 8000;  // low rate keeps the synthesis quick

TEST(GameSounds, EverySoundHasItsLengthStaysInRangeAndLoopsJoinWithoutAClick) {
  register_game_sounds();
  register_voice_sounds();
  ASSERT_GE(ClipRegistry::count(), 17);
  for (const char* name : {"gun", "explosion", "music_loop", "click", "coin", "spin_tick", "voice_ready", "voice_go"})
    EXPECT_TRUE(ClipRegistry::find(name)) << name << " is one of the game's sounds";
  for (int i = 1; i <= ClipRegistry::count(); ++i) {
    const ClipHandle id{static_cast<std::uint16_t>(i)};
    SCOPED_TRACE(std::string(ClipRegistry::name(id)));
    const std::vector<float> s = ClipRegistry::synthesize(id, kRate);
    // Rounded rather than truncated, so a product just under a whole number does not lose a
    // sample: 0.5 seconds must give 4000.
    ASSERT_EQ(s.size(), static_cast<std::size_t>(std::lround(ClipRegistry::duration_seconds(id) * kRate)));
    float m = 0;
    for (float v : s) {
      // Checked before the peak is taken, because std::max(m, NaN) keeps m and would hide a NaN.
      ASSERT_TRUE(std::isfinite(v));
      m = std::max(m, std::abs(v));
    }
    EXPECT_LE(m, 1.0f);
    EXPECT_GT(m, 0.3f) << "audible";
    // A loop plays its first sample straight after its last, so a large step between them would be
    // heard as a click.
    if (ClipRegistry::loops(id)) { EXPECT_LT(std::abs(s.back() - s.front()), 0.2f); }
  }
}

TEST(GameSounds, TheMusicMadeAsItPlaysIsTheWholeLoopSampleForSample) {
  register_game_sounds();
  const ClipHandle music = ClipRegistry::find("music_loop");
  const std::vector<float> whole = ClipRegistry::synthesize(music, kRate);
  const std::unique_ptr<ClipStream> stream = ClipRegistry::stream(music, kRate);
  ASSERT_TRUE(stream);
  ASSERT_EQ(stream->size(), whole.size());
  // Runs of uneven lengths, so notes and the tails that wrap to the start are cut anywhere.
  std::vector<float> run;
  // Lengths go 1, 4, 13, 40, 121 and so on, starting at 0, 1, 5, 18, 58; the remainder plus one
  // stays within 1 to 4093, so the loop always advances.
  for (std::size_t at = 0, len = 1; at < whole.size(); at += len, len = len * 3 % 4093 + 1) {
    // Cuts the final run to what is left, so `at` ends exactly on the size.
    len = std::min(len, whole.size() - at);
    run.resize(len);
    stream->render(at, run.data(), len);
    for (std::size_t i = 0; i < len; ++i) ASSERT_EQ(run[i], whole[at + i]) << "sample " << at + i;
  }
  EXPECT_FALSE(ClipRegistry::stream(ClipRegistry::find("gun"), kRate)) << "short sounds are held whole";
}

}  // namespace
}  // namespace sky
