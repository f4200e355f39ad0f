#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_sync.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/core/world.hpp"
#include "tests/support/test_tone.hpp"

namespace sky {
namespace {

class AudioSyncTest : public ::testing::Test {
 protected:
  World w;
  NullAudioDevice device;
  AudioSync sync{device};
  AudioSource* music = nullptr;
  AudioSource* gun = nullptr;

  void SetUp() override {
    test::tone("test_music", 16.0f, true);
    test::tone("test_gun", 0.18f);
    w.scenes().register_scene("s", [this](World& world) {
      music = &world.create_object("Music").add<AudioSource>("test_music", true);
      gun = &world.create_object("Gun").add<AudioSource>("test_gun");
    });
    w.scenes().load("s");
    w.run_frame(1.0 / 60);
  }
  void frame() {
    w.run_frame(1.0 / 60);
    sync.update(w, 1.0f / 60);
  }
};

TEST_F(AudioSyncTest, PlaysStopsAndFollowsTheSourcesAndTheListener) {
  music->play();
  gun->play_one_shot("test_gun");
  gun->play_one_shot("test_gun");
  frame();
  EXPECT_EQ(device.playing_count(), 3) << "the loop and both shots";
  AudioListener::pause = true;
  frame();
  EXPECT_TRUE(device.listener_paused());
  AudioListener::pause = false;
  music->game_object().set_active(false);  // a hidden source falls silent
  frame();
  EXPECT_FALSE(device.listener_paused());
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_EQ(device.playing_count(), 0) << "the loop stopped with its source, the shots ran out";
  music->game_object().set_active(true);
  music->play();
  frame();
  EXPECT_EQ(device.playing_count(), 1);
  w.destroy(&music->game_object());
  frame();
  frame();
  EXPECT_EQ(device.playing_count(), 0) << "a destroyed source takes its loop with it";
}

}  // namespace
}  // namespace sky
