/*
 * Drives AudioSource components in a small world and reads from the null device which voices they
 * started, held or stopped. The fixture runs the sync step by hand after each world frame, so
 * sources, listener and device can be checked in isolation. The last test goes through FrameDriver
 * instead, because there the order of audio and end-of-frame destruction decides whether a shot is
 * heard.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_sync.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/core/frame_driver.hpp"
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
    // The builder hands out pointers to components the world owns. They are null until the load
    // has been carried out and dangle once their object is destroyed.
    w.scenes().register_scene("s", [this](World& world) {
      music = &world.create_object("Music").add<AudioSource>("test_music", true);
      gun = &world.create_object("Gun").add<AudioSource>("test_gun");
    });
    w.scenes().load("s");
    // A load takes effect at the end of a frame, so one must run before music and gun can be used.
    w.run_frame(1.0 / 60);
  }
  void frame() {
    // The world goes first, so that the sync sees what this frame changed.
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
  // The pause is static and outlives this world, so it has to be set back for the tests that
  // follow.
  AudioListener::pause = true;
  frame();
  EXPECT_TRUE(device.listener_paused());
  AudioListener::pause = false;
  music->game_object().set_active(false);  // a hidden source falls silent
  frame();
  EXPECT_FALSE(device.listener_paused());
  // 120 frames are 2 s, well past the 0.18 s of the shots.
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

// Shoots once in its first update: a round with the gun's sound that hits at once (made and
// destroyed in the same frame), or the shooter itself going down as it fires.
class FiresAndGoes : public Behaviour {
 public:
  bool round_hits_at_once = false;
  void on_update() override {
    // In the round's case the shooter lives on, and without this it would fire again each frame
    // and upset the voice count.
    if (fired_) return;
    fired_ = true;
    GameObject& gone = round_hits_at_once ? world().create_object("Round") : game_object();
    AudioSource* s = gone.get<AudioSource>();
    if (!s) s = &gone.add<AudioSource>();
    s->loop = true;  // a one-shot plays once whatever the source's own clip does
    s->play_one_shot("test_gun");
    // The destroy waits for the end of the frame. The shot must reach the device before then,
    // since its source is gone afterwards.
    world().destroy(&gone);
  }

 private:
  bool fired_ = false;
};

TEST(AudioSyncFrameTest, AOneShotOnAnObjectDestroyedInTheSameFrameIsHeardToItsEnd) {
  test::tone("test_gun", 0.18f);
  for (bool round : {false, true}) {
    SCOPED_TRACE(round ? "a round made and destroyed in one frame" : "the shooter destroyed as it fires");
    World w;
    FrameDriver driver(w);
    // A driver built from the world alone brings its own null devices; the cast depends on that.
    auto& device = static_cast<NullAudioDevice&>(driver.audio());
    w.create_object("Shooter").add<FiresAndGoes>().round_hits_at_once = round;
    driver.run_frame(1.0 / 60);  // the shooter comes alive
    driver.run_frame(1.0 / 60);  // it fires and something goes
    EXPECT_EQ(w.find(round ? "Round" : "Shooter"), nullptr);
    EXPECT_EQ(device.playing_count(), 1) << "the shot reached the device";
    // Six more frames are 0.1 s, inside the 0.18 s clip. The twelve after them bring it to 0.3 s,
    // past its end.
    for (int i = 0; i < 6; ++i) driver.run_frame(1.0 / 60);
    EXPECT_EQ(device.playing_count(), 1) << "and plays on after its source went";
    for (int i = 0; i < 12; ++i) driver.run_frame(1.0 / 60);
    EXPECT_EQ(device.playing_count(), 0) << "until the clip ends";
  }
}

}  // namespace
}  // namespace sky
