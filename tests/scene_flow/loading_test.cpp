// The loading screen before gameplay and the general scene loader.
#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/scene_flow/loading_scene.hpp"
#include "game/scene_flow/open_scene_manager.hpp"
#include "game/scene_flow/scene_loader.hpp"
#include "tests/scene_flow/flow_world.hpp"

namespace sky::test {
namespace {

// One step of the test clock, 1/64 s. A tolerance of half of it accepts a single frame and rejects
// its neighbours.
constexpr double kFrame = FlowWorld::kDt;

TEST(LoadingScreen, FillsTheBarByDoublingAndLoadsGameplayFiveSecondsAfterItStarts) {
  FlowWorld f;
  f.enter("LoadingScreen");
  LoadingScene* loader = f.w.find_object_of_type<LoadingScene>();
  ASSERT_NE(loader, nullptr);
  Image* bar = loader->LoadingBar;
  struct Step {
    double at;
    float fill;
  };
  // Each wait is the difference from the last probe, taken 0.05 s after a half-second step so that
  // rounding to whole frames cannot land before it. The fill is not capped at 1: 0.1 doubled four
  // times is 1.6.
  double now = 0;
  for (Step s : {Step{0.55, 0.1f}, Step{1.05, 0.2f}, Step{1.55, 0.4f}, Step{2.05, 0.8f}, Step{2.55, 1.6f}}) {
    f.seconds(s.at - now);
    now = s.at;
    EXPECT_FLOAT_EQ(bar->fill_amount, s.fill) << "at " << s.at << " s";
  }
  // The fly-past ended at 2.5 s and went; the bar fills on faster, gameplay still waits.
  ASSERT_NE(loader->video, nullptr);
  EXPECT_FALSE(loader->video->active_self());
  // The last step sets the value to exactly 1; the next frame's check loads gameplay.
  f.seconds_until_scene("SkyrendGamePlay");
  // The load comes one frame after the five seconds, at 5.015625 s, because the check that sees
  // the full value runs in the following frame.
  EXPECT_NEAR(f.since_enter(), 5.0 + kFrame, kFrame / 2);
}

// DisableVid starts a second filling run beside the first. The expected load time is the same as
// in the undisturbed test, which shows that the extra run speeds up the bar without shortening the
// wait.
TEST(LoadingScreen, DisableVidHidesTheVideoAndFillsFasterButGameplayWaitsForTheFirstRun) {
  FlowWorld f;
  f.enter("LoadingScreen");
  LoadingScene* loader = f.w.find_object_of_type<LoadingScene>();
  GameObject& video = f.w.create_object("Video");
  loader->video = &video;
  f.seconds(1.0);
  loader->DisableVid();
  EXPECT_FALSE(video.active_self());
  f.seconds(1.1);
  // Two runs double the same value: by 2.1 s it went 0.1 -> 0.2 -> 0.4 and then twice per step.
  EXPECT_GT(loader->LoadingBar->fill_amount, 0.8f);
  f.seconds_until_scene("SkyrendGamePlay");
  EXPECT_NEAR(f.since_enter(), 5.0 + kFrame, kFrame / 2);
}

struct LoaderRig {
  FlowWorld f;
  SceneLoader* loader = nullptr;
  Slider* bar = nullptr;
  Text* percent = nullptr;

  // The loader's fields must be filled before settle_new_objects, since executeInStart makes it
  // begin loading when it starts. The arena is entered first so that the loader is created in a
  // scene already running.
  explicit LoaderRig(bool auto_load) {
    f.enter("TestArena");
    GameObject& o = f.w.create_object("Loader");
    bar = &f.w.create_object("Bar", &o).add<Slider>();
    percent = &f.w.create_object("Percent", &o).add<Text>();
    loader = &o.add<SceneLoader>();
    loader->sceneName_s = "LoadAds";
    loader->loadingBar_I = bar;
    loader->loadingVal = percent;
    loader->executeInStart = true;
    loader->autoLoadNextSceneOnComplete = auto_load;
    f.w.settle_new_objects();
  }
};

TEST(SceneLoader, ShowsElapsedTimeAndActivatesOnceTheWaitIsOver) {
  LoaderRig r(true);
  r.f.seconds(2.5);
  EXPECT_NEAR(r.bar->value(), 0.5f, 0.02f);
  EXPECT_EQ(r.percent->text, "50%");
  EXPECT_EQ(r.f.scene(), "TestArena") << "the read is done long before, but the wait holds it";
  // The helper counts from its own call, so the 2.5 s already spent are added to reach the full 5
  // s. If the scene never came, its -1 would give 1.5 and fail.
  EXPECT_NEAR(r.f.seconds_until_scene("LoadAds") + 2.5, 5.0, 2 * kFrame);
}

// Eight seconds is well past the five-second wait, so the percentage must stop at 100 instead of
// running on to 160, and the scene must hold until the tap.
TEST(SceneLoader, WithoutAutoLoadStopsAtOneHundredPercentUntilTapToContinue) {
  LoaderRig r(false);
  r.f.seconds(8);
  EXPECT_EQ(r.percent->text, "100%");
  EXPECT_FLOAT_EQ(r.bar->value(), 1.0f);
  EXPECT_EQ(r.f.scene(), "TestArena");
  r.loader->TapToContinue();
  r.f.frames(2);
  EXPECT_EQ(r.f.scene(), "LoadAds");
}

// Three of five seconds is 60%. After the restart one frame has passed, 1/64 of 5 s or about 0.3%,
// which shows as 0%; a kept timer would still show about 60%.
TEST(SceneLoader, ReEnabledRestartsItsPercentageFromZero) {
  LoaderRig r(false);
  r.f.seconds(3);
  EXPECT_EQ(r.percent->text, "60%");
  r.loader->game_object().set_active(false);
  r.loader->game_object().set_active(true);
  r.loader->LoadScene();
  r.f.frames(1);
  EXPECT_EQ(r.percent->text, "0%");
  EXPECT_TRUE(SceneLoader::FirstOpen);
}

// A refused name must leave the opener usable, so the same object then opens a real scene. The
// frame after each call gives a requested change time to take effect.
TEST(OpenSceneManager, LoadsTheNamedSceneAndIgnoresAnUnknownName) {
  FlowWorld f;
  f.enter("TestArena");
  auto& opener = f.w.create_object("Opener").add<OpenSceneManager>();
  opener.OpenScene("NoSuchScene");
  f.frames(1);
  EXPECT_EQ(f.scene(), "TestArena");
  opener.OpenScene("LevelSelection");
  f.frames(1);
  EXPECT_EQ(f.scene(), "LevelSelection");
}

}  // namespace
}  // namespace sky::test
