// The mixer behind the SDL device: voices end or loop, the listener's pause holds them, distance
// and side shape the gains, the master volume scales everything, and bad values are contained.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "tests/support/test_tone.hpp"

namespace sky {
namespace {

// 512 frames at this rate make 0.064 s, so the lengths below are mixed in few blocks.
constexpr int kRate = 8000;  // low rate keeps the synthesis quick; the rules do not depend on it

// Stand-ins with the lengths of the game's own: a shot, a long blast, loops, a click.
const ClipHandle kShot = test::tone("test_shot", 0.18f);
const ClipHandle kBlast = test::tone("test_blast", 2.2f);
const ClipHandle kHum = test::tone("test_hum", 2.0f, true);
const ClipHandle kMusic = test::tone("test_music", 16.0f, true);
const ClipHandle kClick = test::tone("test_click", 0.06f);
const ClipHandle kChime = test::tone("test_chime", 0.45f);
const ClipHandle kLongTone = test::tone("test_long_tone", 1.3f, true);
const ClipHandle kLongToneStreamed = test::tone("test_long_tone_streamed", 1.3f, true, true);

// The buffer interleaves left and right, so the scan starts at the channel, 0 or 1, and steps by
// two. An empty buffer gives 0. A NaN sample would not show in the result, because std::max keeps
// m when the comparison fails; finiteness needs a check of its own.
float peak(const std::vector<float>& buf, int channel) {
  float m = 0;
  for (std::size_t i = static_cast<std::size_t>(channel); i < buf.size(); i += 2) m = std::max(m, std::abs(buf[i]));
  return m;
}

class AudioMixerTest : public ::testing::Test {
 protected:
  AudioMixer mixer{kRate};
  // Room for 512 stereo frames, two floats each. A mix call on it must not ask for more frames
  // than that.
  std::vector<float> buf = std::vector<float>(2 * 512);
  // Mixes in blocks that fit buf and keeps only the last one; callers use it to let time pass. The
  // length is cut to whole frames: 0.064 s is one full block, 0.1 s is 800 frames, mixed as 512
  // and 288.
  void mix_seconds(float s) {
    for (int n = static_cast<int>(s * kRate); n > 0; n -= 512) mixer.mix(buf.data(), std::min(n, 512));
  }
};

TEST_F(AudioMixerTest, OneShotEndsAfterItsLengthAtItsPitchWhileALoopGoesOn) {
  VoiceParams fast;
  fast.pitch = 2.0f;
  const VoiceId shot = mixer.play(kShot, fast);
  VoiceParams loop;
  loop.loop = true;
  const VoiceId hum = mixer.play(kHum, loop);
  const float half_length = ClipRegistry::duration_seconds(kShot) / 2.0f;
  // Pitch 2 plays the 0.18 s shot in 0.09 s. The two steps reach 80% and then 120% of that, one on
  // each side of the end.
  mix_seconds(half_length * 0.8f);
  EXPECT_TRUE(mixer.is_playing(shot));
  mix_seconds(half_length * 0.4f);
  EXPECT_FALSE(mixer.is_playing(shot));
  mix_seconds(5.0f);  // more than two lengths of the loop
  EXPECT_TRUE(mixer.is_playing(hum));
  // A stop counts at once, with no mix in between, and the zero count shows that the finished shot
  // was dropped as well.
  mixer.stop(hum);
  EXPECT_FALSE(mixer.is_playing(hum));
  EXPECT_EQ(mixer.playing_count(), 0);
}

TEST_F(AudioMixerTest, ListenerPauseSilencesAndHoldsVoicesExceptThoseThatIgnoreIt) {
  const VoiceId game = mixer.play(kBlast, {});
  VoiceParams menu;
  menu.ignore_listener_pause = true;
  menu.loop = true;
  const VoiceId music = mixer.play(kMusic, menu);
  mixer.set_listener_paused(true);
  // 4.4 s pass, twice the blast's length, so a voice that kept running under the pause would be
  // gone by now.
  mix_seconds(ClipRegistry::duration_seconds(kBlast) * 2.0f);
  // The explosion is held, not finished; the music plays on.
  EXPECT_TRUE(mixer.is_playing(game));
  // A held voice still counts as playing, so its silence has to be read from the gains.
  EXPECT_EQ(mixer.voice_gains(game)[0], 0.0f);
  EXPECT_GT(mixer.voice_gains(music)[0], 0.0f);
  mixer.set_listener_paused(false);
  EXPECT_GT(mixer.voice_gains(game)[0], 0.0f);
  // Nothing was mixed before the pause, so the blast still has its whole length to run. The extra
  // 0.1 s carries it past the end.
  mix_seconds(ClipRegistry::duration_seconds(kBlast) + 0.1f);
  EXPECT_FALSE(mixer.is_playing(game));
}

TEST_F(AudioMixerTest, WorldSoundsFadeWithDistanceAndPanToTheirSide) {
  mixer.set_listener({0, 0, 0}, glm::quat(1, 0, 0, 0));  // facing +Z, right is +X
  VoiceParams p;
  p.loop = true;
  p.min_distance = 5.0f;
  p.max_distance = 100.0f;
  p.position = glm::vec3(3, 0, 0);
  const VoiceId near_right = mixer.play(kHum, p);
  p.position = glm::vec3(-20, 0, 0);
  const VoiceId far_left = mixer.play(kHum, p);
  p.position = glm::vec3(0, 0, 150);
  const VoiceId beyond = mixer.play(kHum, p);

  const auto nr = mixer.voice_gains(near_right), fl = mixer.voice_gains(far_left), by = mixer.voice_gains(beyond);
  EXPECT_GT(nr[1], nr[0]) << "a sound on the right is louder in the right ear";
  EXPECT_GT(fl[0], fl[1]);
  // Panning moves power between the ears but keeps the sum of the squared gains at 2. Straight
  // ahead that means 1 in each ear, and one ear alone could reach about 1.41.
  EXPECT_NEAR(nr[0] * nr[0] + nr[1] * nr[1], 2.0f, 1e-3f) << "inside min_distance: full power";
  // At distance 20 the gain is 5 / 20 = 0.25. Squared and doubled, that makes an expected power of
  // 0.125.
  EXPECT_NEAR(fl[0] * fl[0] + fl[1] * fl[1], 2.0f * 0.25f * 0.25f, 1e-3f) << "four times min_distance: a quarter";
  EXPECT_EQ(by[0] + by[1], 0.0f) << "past max_distance: silent";
  // Turning the listener round swaps the sides.
  mixer.set_listener({0, 0, 0}, glm::angleAxis(3.14159265f, glm::vec3(0, 1, 0)));
  // The gains follow the new listener at once, without a mix and without starting the voice again.
  const auto turned = mixer.voice_gains(near_right);
  EXPECT_GT(turned[0], turned[1]);
}

TEST_F(AudioMixerTest, GlobalVolumeScalesTheOutputAndZeroIsSilence) {
  VoiceParams p;
  p.loop = true;
  mixer.play(kHum, p);
  mixer.set_global_volume(1.0f);
  mixer.mix(buf.data(), 512);
  // The peak is taken now because the next mix writes over buf.
  const float loud = peak(buf, 0);
  mixer.set_global_volume(0.25f);
  mixer.mix(buf.data(), 512);
  EXPECT_GT(loud, 0.05f);
  // The second block is a later stretch of the loop, so its peak need not be exactly a quarter of
  // the first. Half leaves room for that.
  EXPECT_LT(peak(buf, 0), loud * 0.5f);
  mixer.set_global_volume(0.0f);
  mixer.mix(buf.data(), 512);
  EXPECT_EQ(peak(buf, 0), 0.0f);
}

TEST_F(AudioMixerTest, BadValuesAreClampedAndTheVoiceLimitRefusesExtraVoices) {
  VoiceParams bad;
  // NaN fails every ordered comparison, so a plain range check can let it through.
  bad.volume = std::nanf("");
  bad.pitch = -3.0f;
  bad.loop = true;
  const VoiceId v = mixer.play(kHum, bad);
  ASSERT_NE(v, kNoVoice);
  mixer.mix(buf.data(), 512);
  // Voices are summed into one buffer, so a single NaN voice would spoil all the others.
  for (float s : buf) ASSERT_TRUE(std::isfinite(s));
  mixer.set_global_volume(std::nanf(""));
  // A NaN master volume becomes silence, not full volume.
  EXPECT_EQ(mixer.global_volume(), 0.0f);
  // Counting starts at 1 because the looping voice above already holds a place. Nothing is mixed
  // in between, so no click can end and free one.
  for (int i = 1; i < AudioMixer::kMaxVoices; ++i) ASSERT_NE(mixer.play(kClick, {}), kNoVoice);
  EXPECT_EQ(mixer.play(kClick, {}), kNoVoice);
  EXPECT_EQ(mixer.play(ClipHandle{}, {}), kNoVoice);
  EXPECT_FALSE(mixer.is_playing(kNoVoice));
  mixer.stop(987654);  // unknown ids are ignored
}

TEST_F(AudioMixerTest, AClipRegisteredAfterTheMixerWasMadePlaysToo) {
  // The fixture has built the mixer before this line registers the clip, unlike the clips at the
  // top, so a clip list copied at construction would miss it.
  const VoiceId late = mixer.play(test::tone("test_late", 0.5f), {});
  ASSERT_NE(late, kNoVoice);
  mixer.mix(buf.data(), 512);
  EXPECT_GT(peak(buf, 0), 0.05f);
}

// A clip held whole is made the first time it plays, by the mixer itself or handed over made
// elsewhere (as the SDL device does outside its lock): either way the same sound, and the length
// known before it was made.
TEST_F(AudioMixerTest, AClipIsMadeTheFirstTimeItPlaysAndSoundsTheSameHowEverItWasMade) {
  AudioMixer given{kRate};
  EXPECT_TRUE(mixer.needs_samples(kBlast));
  EXPECT_FALSE(mixer.needs_samples(kLongToneStreamed)) << "a stream is made as it plays";
  EXPECT_FALSE(mixer.needs_samples(ClipHandle{}));
  const std::size_t expected = mixer.clip_samples(kBlast);
  EXPECT_EQ(expected, static_cast<std::size_t>(2.2f * kRate));
  given.give_samples(kBlast, AudioMixer::make_samples(kBlast, kRate));
  EXPECT_FALSE(given.needs_samples(kBlast));
  EXPECT_EQ(given.clip_samples(kBlast), expected);
  given.give_samples(kBlast, {});  // a clip made already keeps its samples
  EXPECT_EQ(given.clip_samples(kBlast), expected);
  given.give_samples(ClipHandle{}, {1, 2, 3});  // none: ignored

  ASSERT_NE(mixer.play(kBlast, {}), kNoVoice);
  EXPECT_FALSE(mixer.needs_samples(kBlast));
  ASSERT_NE(given.play(kBlast, {}), kNoVoice);
  std::vector<float> out(buf.size());
  for (int block = 0; block < 10; ++block) {
    mixer.mix(buf.data(), 512);
    given.mix(out.data(), 512);
    ASSERT_EQ(out, buf) << "block " << block;
  }
  EXPECT_GT(peak(buf, 0), 0.05f);
}

TEST_F(AudioMixerTest, AStreamedClipPlaysTheSameAsOneHeldWhole) {
  // Longer than the stream's window and looped at an uneven pitch, so the reads cross windows and
  // the loop point again and again.
  const ClipHandle whole = kLongTone, streamed = kLongToneStreamed;
  AudioMixer other{kRate};
  ASSERT_EQ(other.clip_samples(streamed), mixer.clip_samples(whole));
  VoiceParams p;
  p.loop = true;
  p.pitch = 1.37f;
  mixer.play(whole, p);
  other.play(streamed, p);
  std::vector<float> out(buf.size());
  for (int block = 0; block < 60; ++block) {
    mixer.mix(buf.data(), 512);
    other.mix(out.data(), 512);
    ASSERT_EQ(out, buf) << "block " << block;
  }
}

TEST(NullAudioDevice, VoicesRunForTheirClipLengthAndHoldWhileTheListenerIsPaused) {
  NullAudioDevice dev;
  const float len = ClipRegistry::duration_seconds(kChime);
  const VoiceId coin = dev.play(kChime, {});
  VoiceParams loop;
  loop.loop = true;
  const VoiceId hum = dev.play(kHum, loop);
  // The null device moves its voices by the seconds given to update. The chime gets 0.5 and later
  // 0.6 of its length, 1.1 in all, while the ten lengths under the pause count for nothing.
  dev.update(len * 0.5f);
  EXPECT_TRUE(dev.is_playing(coin));
  dev.set_listener_paused(true);
  dev.update(len * 10.0f);
  EXPECT_TRUE(dev.is_playing(coin)) << "held by the pause";
  dev.set_listener_paused(false);
  dev.update(len * 0.6f);
  EXPECT_FALSE(dev.is_playing(coin));
  EXPECT_TRUE(dev.is_playing(hum));
  ASSERT_NE(dev.voice_params(hum), nullptr);
  EXPECT_TRUE(dev.voice_params(hum)->loop);
  dev.stop_all();
  EXPECT_EQ(dev.playing_count(), 0);
}

}  // namespace
}  // namespace sky
