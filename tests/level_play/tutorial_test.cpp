// The first-level tutorial on the real gameplay scene: its timeline on a first run of level 1,
// the time kinds of its waits, fire ending it for good, and the levels after it.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/render/camera_math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/text.hpp"
#include "game/aircraft/flight_view.hpp"
#include "game/level_play/detect_collision.hpp"
#include "game/level_play/my_text_anim.hpp"
#include "tests/level_play/gameplay_world.hpp"

namespace sky::test {
namespace {

bool shown(const Ref<GameObject>& o) { return o && o->active_in_hierarchy(); }

class Tutorial : public ::testing::Test {
 protected:
  GameplayWorld g;
  LevelManager* lm = nullptr;

  // A first run: the tutorial not yet done, the first mode.
  void start_first_run(int level = 1) {
    g.prepare(level);
    g.w.store().set_int("levelNo1Tut", 0);
    g.start();
    lm = &g.level();
  }
  // Scene time since the level started (the first frame of start() builds the scene).
  void until(double t) { g.seconds(t - g.w.time().time()); }
  void fly_into_checkpoint() { lm->level1checkPoint->get<detectCollision>()->on_trigger_enter(*lm->tutPlayer); }
  void hold_fire(int frames = 2) {
    g.w.input().set_button("Fire1", true);
    g.frames(frames);
    g.w.input().set_button("Fire1", false);
    g.frames(1);
  }
  bool group(int i) { return shown(lm->UiTutComponents[static_cast<size_t>(i)]); }
};

TEST_F(Tutorial, AFirstRunOfLevelOnePlaysEveryStageOnItsTimeline) {
  start_first_run();
  EXPECT_FALSE(lm->pauseButton->interactable);
  EXPECT_FALSE(lm->camButton->interactable);
  until(3.4);
  EXPECT_FALSE(shown(lm->joyStickEffect));

  // 3.5 s: the stick stage instead of the objective; only the stick of the controls is out.
  until(3.6);
  EXPECT_TRUE(shown(lm->joyStickEffect));
  EXPECT_TRUE(shown(lm->JoySticksubTitle));
  EXPECT_FALSE(shown(lm->objecivePanel));
  for (int i : {0, 1, 4}) EXPECT_FALSE(group(i)) << i;

  // 9.5 s the fade, 10.3 s the checkpoint stage.
  until(9.4);
  EXPECT_FALSE(shown(lm->fader));
  until(9.6);
  EXPECT_TRUE(shown(lm->fader));
  until(10.2);
  EXPECT_FALSE(shown(lm->tutPlayer));
  until(10.45);
  GameObject* original = lm->PlayerJets[static_cast<size_t>(lm->jetno)].get();
  EXPECT_FALSE(original->active_self());
  ASSERT_TRUE(shown(lm->tutPlayer));
  const glm::vec3 spawn = lm->current()->SpawnPoint->transform().position();
  const glm::vec3 tut = lm->tutPlayer->transform().position();
  EXPECT_LT(glm::distance(tut, spawn), 5.0f);
  EXPECT_TRUE(shown(lm->level1checkPoint));
  EXPECT_EQ(lm->level1checkPoint->transform().position(), spawn + glm::vec3(0, 0, 700));
  EXPECT_EQ(FlightView::instance->Target.get(), lm->tutPlayer.get());
  EXPECT_EQ(lm->Player.get(), lm->tutPlayer.get());
  EXPECT_FALSE(shown(lm->joyStickEffect));
  EXPECT_TRUE(shown(lm->raceBtnsSubTitle));
  EXPECT_TRUE(shown(lm->raceButtonEffect[0]));
  EXPECT_TRUE(shown(lm->raceButtonEffect[1]));
  EXPECT_TRUE(group(1));
  EXPECT_FALSE(group(4));

  // Through the checkpoint: the fade, and 0.8 s later the fire stage.
  fly_into_checkpoint();
  g.frames(1);
  EXPECT_TRUE(shown(lm->fader));
  g.seconds(0.75);
  EXPECT_FALSE(shown(lm->cruiseSubTitle));
  g.seconds(0.1);
  EXPECT_TRUE(shown(lm->cruiseSubTitle));
  EXPECT_FALSE(shown(lm->raceBtnsSubTitle));
  EXPECT_FALSE(shown(lm->level1checkPoint));
  EXPECT_TRUE(group(4));
  EXPECT_TRUE(group(0));
  EXPECT_FALSE(group(1));
  EXPECT_TRUE(lm->Player->active_self());

  // Fire ends it for good; the held-back buttons stay so for this level.
  hold_fire();
  EXPECT_EQ(g.w.store().get_int("levelNo1Tut"), 1);
  EXPECT_FALSE(shown(lm->cruiseSubTitle));
  EXPECT_FALSE(lm->pauseButton->interactable);
  EXPECT_FALSE(lm->camButton->interactable);

  // Won, the aircraft in play leaves the screen for the result panel.
  g.kill(lm->quota());
  g.seconds(3.2);
  EXPECT_TRUE(g.flow().isCompleted);
  EXPECT_FALSE(lm->tutPlayer->active_self());
}

// Level 1's scouts fall to the gun before the checkpoint stage: the tutorial stays where it was,
// so nothing fades over the result panel and the tutorial aircraft does not come back.
TEST_F(Tutorial, AWinDuringTheStickStageStopsTheTutorialThere) {
  start_first_run();
  until(4);
  g.kill(lm->quota());
  for (double t : {9.6, 10.5, 30.0}) {
    until(t);
    EXPECT_FALSE(shown(lm->fader)) << t;
    EXPECT_FALSE(shown(lm->tutPlayer)) << t;
    EXPECT_FALSE(shown(lm->level1checkPoint)) << t;
  }
  EXPECT_FALSE(shown(lm->joyStickEffect));
  EXPECT_TRUE(shown(g.flow().pnLevelComplete));
}

TEST_F(Tutorial, TheStickStageWaitsRealTimeAndTheCheckpointStageGameTime) {
  start_first_run();
  until(3.6);
  // Paused from 4 s to 8 s: the stick stage's 3 s pass during the pause, the checkpoint
  // stage's 3 s + 0.8 s only after it.
  until(4);
  g.w.time().set_time_scale(0);
  g.seconds(4);
  g.w.time().set_time_scale(1);
  g.seconds(2.9);
  EXPECT_FALSE(shown(lm->fader));
  g.seconds(0.2);
  EXPECT_TRUE(shown(lm->fader));
  g.seconds(0.8);
  EXPECT_TRUE(shown(lm->tutPlayer));
}

TEST_F(Tutorial, FirePressedEarlyEndsItAndTheStagesStillRunForThisLevel) {
  start_first_run();
  until(5);
  hold_fire();
  EXPECT_EQ(g.w.store().get_int("levelNo1Tut"), 1);
  until(10.4);
  EXPECT_TRUE(shown(lm->tutPlayer));
  EXPECT_TRUE(lm->respawned);
  fly_into_checkpoint();
  g.seconds(0.9);
  EXPECT_TRUE(shown(lm->cruiseSubTitle));
  // The prompt to fire goes with the next press.
  hold_fire();
  EXPECT_FALSE(shown(lm->cruiseSubTitle));
  EXPECT_EQ(g.w.store().get_int("levelNo1Tut"), 1);
}

TEST_F(Tutorial, TheAircraftIsSwappedOnceAndTheCheckpointRepeatsItsFireStage) {
  start_first_run();
  until(10.4);
  const glm::vec3 ring = lm->level1checkPoint->transform().position();
  lm->raceBtnsTut();
  g.seconds(4);
  EXPECT_EQ(lm->level1checkPoint->transform().position(), ring);
  fly_into_checkpoint();
  g.seconds(0.9);
  lm->cruiseSubTitle->set_active(false);
  fly_into_checkpoint();
  g.seconds(0.9);
  EXPECT_TRUE(shown(lm->cruiseSubTitle));
}

TEST_F(Tutorial, OnOtherFirstModeLevelsItRunsButFireDoesNotEndIt) {
  start_first_run(2);
  until(10.4);
  EXPECT_TRUE(shown(lm->tutPlayer));
  hold_fire();
  EXPECT_EQ(g.w.store().get_int("levelNo1Tut"), 0);
}

TEST_F(Tutorial, OnceDoneTheNextLevelStartsWithEverythingAndTheButtonsWork) {
  start_first_run();
  until(4);
  hold_fire();
  // The next level: a fresh scene.
  g.w.store().set_int("level", 2);
  g.start();
  lm = &g.level();
  EXPECT_TRUE(lm->pauseButton->interactable);
  EXPECT_TRUE(lm->camButton->interactable);
  g.seconds(3.6);
  EXPECT_TRUE(shown(lm->objecivePanel));
  EXPECT_FALSE(shown(lm->joyStickEffect));
  for (int i : {0, 1, 4}) EXPECT_TRUE(group(i)) << i;
  g.seconds(8);
  EXPECT_FALSE(shown(lm->tutPlayer));
  EXPECT_TRUE(lm->pauseButton->click());
  EXPECT_EQ(g.w.time().time_scale(), 0.0f);
}

TEST_F(Tutorial, ASubtitlePausedWhileTypingFinishesAndItsVoiceStillPlaysAfterTheResume) {
  // Paused a tenth of a second after the stick subtitle came up: the pause hides the HUD, and
  // the line once stayed at its first letters with its voice never heard.
  start_first_run();
  until(3.6);
  ASSERT_TRUE(shown(lm->JoySticksubTitle));
  GameObject& box = *lm->JoySticksubTitle;
  Text* text = box.find_descendant("JoyStickSubTitleText")->get<Text>();
  GameObject* voice_object = box.find_descendant("JoyStickSubTitleVoice");
  ASSERT_NE(voice_object, nullptr);
  AudioSource* voice = voice_object->get<AudioSource>();
  ASSERT_NE(voice, nullptr);
  const std::string full = text->game_object().get<myTextAnim>()->txt;
  g.flow().btn_pause();
  g.seconds(2);
  EXPECT_LT(text->text.size(), full.size());
  EXPECT_EQ(voice->play_count(), 0);
  g.flow().btn_resume();
  g.seconds(0.5);
  EXPECT_EQ(voice->play_count(), 1);
  g.seconds(2.2);
  ASSERT_TRUE(shown(lm->JoySticksubTitle));
  EXPECT_EQ(text->text, full);
}

TEST_F(Tutorial, TheSubtitlesStayClearOfTheRadarCoinsAndHealthAtEveryWindowShape) {
  // On a 4:3 window a wide subtitle ran into the health panel: its words over the percentage.
  start_first_run();
  GameObject* root = g.w.find("GameplayCanvas");
  ASSERT_NE(root, nullptr);
  Canvas& canvas = *root->get<Canvas>();
  struct Shape {
    int w, h;
  };
  for (Shape shape : {Shape{1280, 720}, Shape{800, 600}, Shape{1024, 768}, Shape{2560, 1080}, Shape{1280, 400}}) {
    const glm::vec2 size = canvas_size_for_screen(shape.w, shape.h);
    canvas.width = size.x;
    canvas.height = size.y;
    for (const Ref<GameObject>* sub : {&lm->JoySticksubTitle, &lm->raceBtnsSubTitle, &lm->cruiseSubTitle}) {
      const Rect2 a = (*sub)->get<UiRect>()->canvas_rect();
      for (const char* other : {"Minimap", "UiPanel", "UiPanelSecond"}) {
        GameObject* piece = root->find_descendant(other);
        ASSERT_NE(piece, nullptr) << other;
        const Rect2 b = piece->get<UiRect>()->canvas_rect();
        const bool clear = a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
        EXPECT_TRUE(clear) << (*sub)->name() << " over " << other << " at " << shape.w << "x" << shape.h;
      }
    }
  }
}

}  // namespace
}  // namespace sky::test
