// The first-level tutorial's subtitles are read out over the radio as they appear.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "tests/level_play/gameplay_world.hpp"

namespace sky::test {
namespace {

// Level 1 is started with its tutorial flag stored as 0, then stepped frame by frame until the
// subtitle shows or 10 s of world time have passed.
TEST(TutorialVoice, TheSteeringSubtitleIsReadOutShortlyAfterItAppears) {
  GameplayWorld g;
  g.prepare(1);
  g.w.store().set_int("levelNo1Tut", 0);
  g.start();
  GameObject* subtitle = g.level().JoySticksubTitle.get();
  ASSERT_NE(subtitle, nullptr);
  AudioSource* voice = subtitle->find_descendant("JoyStickSubTitleVoice")->get<AudioSource>();
  ASSERT_NE(voice, nullptr);
  while (!subtitle->active_in_hierarchy() && g.w.time().time() < 10) g.frames(1);
  ASSERT_TRUE(subtitle->active_in_hierarchy()) << "the tutorial shows its first subtitle";
  // Still silent on the frame the subtitle appears, so the single play 0.4 s later is a delayed
  // start.
  EXPECT_EQ(voice->play_count(), 0);
  g.seconds(0.4);
  EXPECT_EQ(voice->play_count(), 1);
  EXPECT_EQ(voice->clip, "voice_engines");
}

}  // namespace
}  // namespace sky::test
