/*
 * Pins down when behaviours hear of their life: created, enable, start, update, late, disable,
 * destroy and quit. Spies write each moment to a log, and a test runs frames and compares the
 * lines in order. Requests such as loading a scene or destroying an object wait for the end of the
 * frame, while switching an object on or off works at once. The scene tests at the end apply the
 * same timing to single, additive and failed loads.
 */
#include <gtest/gtest.h>

#include "tests/support/spy_log.hpp"

namespace sky::testing {
namespace {

using Lines = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  SpyLog log;  // outlives the world, which still reports to it while tearing down
  World w;
  Spy* a = nullptr;
  Spy* b = nullptr;
  GameObject* b_obj = nullptr;

  // Only asks for the load and runs no frame, so the spy pointers are still null when a test
  // begins. The first test relies on this to watch the scene being built.
  void SetUp() override {
    w.scenes().register_scene("s", [this](World& world) {
      auto& ao = world.create_object("A");
      a = &ao.add<Spy>(log, true);
      auto& bo = world.create_object("B");
      b = &bo.add<Spy>(log, true);
      // An object loaded inactive gets no created call until it is first switched on, so B stays
      // silent until a test wakes it.
      bo.set_active(false);  // loaded inactive
      b_obj = &bo;
    });
    w.scenes().load("s");
  }
};

TEST_F(LifecycleTest, MomentsRunInTheFrameOrderFromLoadToDestroy) {
  struct Step {
    const char* what;
    std::function<void()> act;
    Lines expected;
  };
  // The steps share one world and build on each other: B must be awake before A is destroyed, or
  // the later lists would not match.
  std::vector<Step> steps = {
      {"scene built at the end of the load frame", [] {}, {"A.created", "A.enable"}},
      {"first frame after load: start before the first update", [] {}, {"A.start", "A.update", "A.late"}},
      {"activating B during A's update: created and enabled at once, start next frame",
       [&] { a->on_update_hook = [&](Spy&) { b_obj->set_active(true); a->on_update_hook = {}; }; },
       {"A.update", "B.created", "B.enable", "A.late"}},
      {"B joins the frame after", [] {}, {"B.start", "A.update", "B.update", "A.late", "B.late"}},
      {"destroy during update is deferred to the end of the frame",
       [&] { a->on_update_hook = [&](Spy& s) { w.destroy(&s.game_object()); }; },
       {"A.update", "B.update", "A.late", "B.late", "A.disable", "A.destroy"}},
      {"a destroyed object gets no further moments", [] {}, {"B.update", "B.late"}},
  };
  for (auto& s : steps) {
    s.act();
    w.run_frame(kFrame);
    EXPECT_EQ(log.take(), s.expected) << s.what;
  }
}

TEST_F(LifecycleTest, DeactivatingAndReactivatingRunsDisableAndEnableButCreatedOnlyOnce) {
  // One frame builds the scene, the next runs start and the first update. From here on A is an
  // ordinary running object.
  run_frames(w, 2);
  log.take();
  a->game_object().set_active(false);
  a->game_object().set_active(true);
  // No frame runs between the calls, so both moments come straight from set_active.
  EXPECT_EQ(log.take(), (Lines{"A.disable", "A.enable"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameComeAliveAfterThePhaseAndUpdateNextFrame) {
  run_frames(w, 2);
  log.take();
  a->on_update_hook = [&](Spy&) {
    auto& c = w.create_object("C");
    c.add<Spy>(log, true);
    a->on_update_hook = {};
  };
  w.run_frame(kFrame);
  // C wakes between the update and late phases, yet gets no late call in this frame. Its first
  // start, update and late all fall in the next one.
  EXPECT_EQ(log.take(), (Lines{"A.update", "C.created", "C.enable", "A.late"}));
  w.run_frame(kFrame);
  EXPECT_EQ(log.take(), (Lines{"C.start", "A.update", "C.update", "A.late", "C.late"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledSeconds) {
  run_frames(w, 2);
  w.destroy(&a->game_object(), 0.5f);
  // A frame is a sixtieth of a second, so 29 frames are 0.483 s, just short of the half second,
  // and 31 are 0.517 s, just past it.
  run_frames(w, 29);
  EXPECT_TRUE(a->alive());
  run_frames(w, 2);
  // The pointer a is dead by now, so the object is looked up by name.
  EXPECT_EQ(w.find("A"), nullptr);
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTimeAtFiftyPerSecond) {
  // Builds the scene, so that a is set and the 60 frames below make one full second of steps.
  w.run_frame(kFrame);
  run_frames(w, 60);
  // Frames and steps do not line up, so one step more or less may fall inside the second.
  EXPECT_NEAR(a->fixed_steps, 50, 1);
  const int before = a->fixed_steps;
  // Scale 0 stops scaled time while frames go on, so no step ever falls due.
  w.time().set_time_scale(0);
  run_frames(w, 60);
  EXPECT_EQ(a->fixed_steps, before) << "no physics while paused";
}

TEST_F(LifecycleTest, QuitTellsEveryLiveBehaviourThenTearsDown) {
  run_frames(w, 2);
  log.take();
  w.shutdown();
  EXPECT_EQ(log.take(), (Lines{"A.quit", "A.disable", "A.destroy"}))
      << "B was loaded inactive and never created, so it hears nothing";
}

TEST(SingleLoad, ReplacesEveryLoadedSceneAtTheEndOfTheFrame) {
  SpyLog log;  // outlives the world, which still reports to it while tearing down
  World w;
  w.scenes().register_scene("one", [&](World& world) { world.create_object("One").add<Spy>(log); });
  w.scenes().register_scene("two", [&](World& world) { world.create_object("Two").add<Spy>(log); });
  w.scenes().load("one");
  w.run_frame(kFrame);
  w.run_frame(kFrame);
  log.take();
  w.scenes().load("two");
  EXPECT_EQ(w.scenes().active_scene(), "one") << "nothing changes before the end of the frame";
  w.run_frame(kFrame);
  // The old scene is torn down completely before the first object of the new one is created.
  EXPECT_EQ(log.take(), (Lines{"One.disable", "One.destroy", "Two.created", "Two.enable"}));
  EXPECT_EQ(w.scenes().active_scene(), "two");
  EXPECT_EQ(w.find("One"), nullptr);
}

TEST(AdditiveLoad, ReportsProgressHoldsActivationThenReportsDone) {
  World w;
  w.scenes().register_scene("base", [](World& world) { world.create_object("Base"); });
  w.scenes().register_scene("extra", [](World& world) { world.create_object("Extra"); });
  w.scenes().load("base");
  w.run_frame(kFrame);
  auto op = w.scenes().load_async("extra", true);
  // Must be set before the next frame runs, or the scene could go live by itself.
  op->allow_scene_activation = false;
  run_frames(w, 60);
  // Loading stops at 0.9 and waits there. The rest is the activation, which after 60 frames still
  // has not happened by itself.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->done());
  EXPECT_EQ(w.find("Extra"), nullptr);
  op->allow_scene_activation = true;
  w.run_frame(kFrame);
  EXPECT_TRUE(op->done());
  EXPECT_NE(w.find("Extra"), nullptr);
  EXPECT_NE(w.find("Base"), nullptr) << "an additive load keeps what was loaded";
  EXPECT_TRUE(w.scenes().is_loaded("extra"));
}

TEST(SceneNames, UnknownSceneIsLoggedAndNothingChanges) {
  World w;
  w.scenes().register_scene("base", [](World& world) { world.create_object("Base"); });
  w.scenes().load("base");
  w.run_frame(kFrame);
  w.scenes().load("nowhere");
  // An unknown name still gives back an operation, so the caller can ask it about the failure.
  auto op = w.scenes().load_async("nowhere", true);
  w.run_frame(kFrame);
  EXPECT_EQ(w.scenes().active_scene(), "base");
  EXPECT_TRUE(op->failed());
}

}  // namespace
}  // namespace sky::testing
