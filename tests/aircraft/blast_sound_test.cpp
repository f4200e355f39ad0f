/*
 * Blows up a ground target and then an enemy aircraft, each in its own world, and follows the
 * explosion clip on the audio device past the life of its object. Frames go through the frame
 * driver instead of the world alone, because the driver owns the audio device that is asked what
 * is playing.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/core/frame_driver.hpp"
#include "game/aircraft/aircraft_factory.hpp"
#include "game/aircraft/damage_manager.hpp"
#include "game/content/sounds/game_sounds.hpp"
#include "game/level_play/target.hpp"
#include "tests/aircraft/flight_test_world.hpp"

namespace sky {
namespace {

// What blew up is gone within a moment; its 2.2 s explosion is heard to the end all the same.
TEST(BlastSound, RingsOutAfterWhatBlewUpIsGone) {
  register_game_sounds();
  const ClipHandle explosion = ClipRegistry::find("explosion");
  ASSERT_TRUE(explosion);
  // The check 2.0 s after the hit proves something only if the clip lasts longer than that.
  ASSERT_GT(ClipRegistry::duration_seconds(explosion), 2.0f);
  for (bool ground_target : {true, false}) {
    SCOPED_TRACE(ground_target ? "a ground target" : "an enemy aircraft");
    test::FlightWorld fw;
    test::LevelObjects level(fw.w, 5);
    FrameDriver driver(fw.w);
    auto& device = static_cast<NullAudioDevice&>(driver.audio());
    const auto seconds = [&](double s) {
      // Rounded to whole frames: 2.0 s is 120 frames, 0.1 s is 6.
      for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) driver.run_frame(1.0 / 60);
    };
    GameObject* blown = nullptr;
    if (ground_target) {
      // As a level places one: the blast's source sits on the target itself.
      blown = &fw.w.create_object("Tank");
      blown->transform().set_position({0, 0, 80});
      auto& t = blown->add<Target>();
      t.BlastSound = &blown->add<AudioSource>("explosion");
    } else {
      blown = &spawn_enemy(fw.w, EnemyKind::Helicopter, nullptr, {0, 100, 150}, 180);
    }
    // Turns empty once the object is destroyed, where the raw pointer would dangle.
    Ref<GameObject> ref = blown;
    seconds(0.1);
    if (ground_target) {
      auto& round = fw.w.create_object("Round");
      round.set_tag("Bullet");
      blown->get<Target>()->struck_by(round);
    } else {
      blown->get<DamageManager>()->ApplyDamage(100000, nullptr, true);
    }
    seconds(2.0);
    EXPECT_FALSE(ref) << "destroyed on its own time";
    EXPECT_EQ(device.playing_count(explosion), 1) << "the explosion still sounds";
    // Now 3.5 s after the hit, well past the clip's 2.2 s.
    seconds(1.5);
    EXPECT_EQ(device.playing_count(explosion), 0) << "and has ended";
    EXPECT_EQ(fw.w.find("DetachedSound"), nullptr) << "taking the object it played from with it";
  }
}

}  // namespace
}  // namespace sky
