// The SDL audio device on SDL's dummy driver (real callback thread, no sound card), and the
// silent fallback when no driver can be opened.
#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "backends/sdl_gl/sdl_audio_device.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "tests/support/test_tone.hpp"

namespace sky {
namespace {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(SdlAudioDevice, PlaysLoopsAndLetsOneShotsEndOnTheDummyDriver) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  std::unique_ptr<AudioDevice> dev = SdlAudioDevice::open();
  ASSERT_TRUE(dev);
  if (!dev->audible()) GTEST_SKIP() << "SDL has no dummy audio driver here";

  VoiceParams loop;
  loop.loop = true;
  const VoiceId rotor = dev->play(test::tone("test_loop", 1.0f, true), loop);
  const VoiceId click = dev->play(test::tone("test_click", 0.06f, false), {});
  ASSERT_NE(rotor, kNoVoice);
  ASSERT_NE(click, kNoVoice);
  EXPECT_EQ(dev->play(ClipHandle{}, {}), kNoVoice);

  // The click lasts 60 ms; the audio thread retires it. Wait generously for a slow machine.
  for (int i = 0; i < 200 && dev->is_playing(click); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(dev->is_playing(click));
  EXPECT_TRUE(dev->is_playing(rotor));

  dev->set_listener_paused(true);
  EXPECT_TRUE(dev->listener_paused());
  dev->set_global_volume(2.0f);
  EXPECT_FLOAT_EQ(dev->global_volume(), 1.0f);
  dev->stop(rotor);
  EXPECT_FALSE(dev->is_playing(rotor));
}

TEST(SdlAudioDevice, WithoutAnyDriverTheGameRunsSilentOnTheNullDevice) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  std::unique_ptr<AudioDevice> dev = SdlAudioDevice::open();
  ASSERT_TRUE(dev);
  EXPECT_FALSE(dev->audible());
  EXPECT_NE(dynamic_cast<NullAudioDevice*>(dev.get()), nullptr);
  // Still answers like a device: a loop plays until stopped.
  VoiceParams loop;
  loop.loop = true;
  const VoiceId v = dev->play(test::tone("test_long_loop", 16.0f, true), loop);
  dev->update(30.0f);
  EXPECT_TRUE(dev->is_playing(v));
}

}  // namespace
}  // namespace sky
