/*
 * Runs small cosmetic behaviours inside a real World, one frame at a time, and compares the result
 * with values worked out by hand. The builder passed to load() creates the objects and stores raw
 * pointers to them in locals of the test, so those pointers can be used once load() has returned.
 * The next frame both starts a behaviour and updates it for the first time, which is why expected
 * values count frames from there. Frame times are passed in explicitly, so the motion does not
 * depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/text.hpp"
#include "game/aircraft/ambient/material_tint_fader.hpp"
#include "game/aircraft/ambient/my_camera_rotator.hpp"
#include "game/aircraft/ambient/rotate_propeller.hpp"
#include "game/aircraft/ambient/show_fps.hpp"
#include "game/aircraft/ambient/smooth_floating_and_rotating_effect.hpp"
#include "game/aircraft/ambient/texturesoffset.hpp"
#include "game/aircraft/ambient/threedsound.hpp"
#include "game/aircraft/ambient/wheel_mover.hpp"

namespace sky::testing {
namespace {

// Loads a one-scene world whose builder adds what the test needs; after this the behaviours
// have been created but not yet started (their start and first update are the next frame).
void load(World& w, std::function<void(World&)> build) {
  // The scene must be registered under its name before it can be loaded, and the objects exist
  // only after the frame that follows. Tests may therefore read their captured pointers after this
  // function, not before.
  w.scenes().register_scene("t", std::move(build));
  w.scenes().load("t");
  w.run_frame(1.0 / 60);
}

// The dot product of two unit quaternions is the cosine of half the angle between them, so 20
// degrees apart gives cos 10 = 0.985 and doubling the arc cosine gives 20 back. The absolute value
// makes q and -q count as the same rotation. The minimum stops rounding just above 1 from turning
// acos into NaN.
float angle_between(glm::quat a, glm::quat b) { return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b))))); }

// One frame of 0.25 s moves the object 4 x 0.25 = 1 unit and turns it 80 x 0.25 = 20 degrees. The
// starting yaw of 90 makes own and world axes differ, so using the wrong space shows in the
// result.
TEST(RotatePropeller, MovesAndTurnsEachInItsOwnSpace) {
  struct Case {
    const char* what;
    Space move_space, turn_space;
    glm::vec3 position;  // after 0.25 s moving (0, 0, 4) per second from a yaw of 90
  };
  // The two cases cross the spaces over: own forward is world x after the yaw, giving (1, 0, 0),
  // while world forward stays (0, 0, 1). Code that used one space for both steps would fail one of
  // them.
  const Case cases[] = {
      {"moving along own forward, turning about world x", Space::Self, Space::World, {1, 0, 0}},
      {"moving along world forward, turning about own x", Space::World, Space::Self, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    World w;
    RotatePropeller* rp = nullptr;
    load(w, [&](World& world) {
      auto& o = world.create_object("prop");
      o.transform().set_euler_angles({0, 90, 0});
      rp = &o.add<RotatePropeller>();
      rp->moveUnitsPerSecond = {{0, 0, 4}, c.move_space};
      rp->rotateDegreesPerSecond = {{80, 0, 0}, c.turn_space};
    });
    w.run_frame(0.25);
    Transform& t = rp->transform();
    EXPECT_NEAR(glm::distance(t.position(), c.position), 0, 1e-4f) << c.what;
    const glm::quat yaw = quat_from_euler_zxy({0, 90, 0});
    const glm::quat pitch = quat_from_euler_zxy({20, 0, 0});
    // A turn about a world axis multiplies from the left of the current rotation, a turn about an
    // own axis from the right.
    const glm::quat expected = c.turn_space == Space::World ? pitch * yaw : yaw * pitch;
    EXPECT_LT(angle_between(t.rotation(), expected), 0.01f) << c.what;
  }
}

TEST(RotatePropeller, IgnoringTheTimeScaleStepsByRealTimeCountedFromItsStart) {
  World w;
  RotatePropeller* rp = nullptr;
  load(w, [&](World& world) {
    rp = &world.create_object("prop").add<RotatePropeller>();
    // Only the value is set and the space keeps its default. With no turn on the object, own x and
    // world x are the same direction.
    rp->moveUnitsPerSecond.value = {1, 0, 0};
    rp->ignoreTimescale = true;
  });
  // Scaled time now stands still, so any movement seen below must come from real time.
  w.time().set_time_scale(0);
  w.run_frame(0.25);  // start and first update in the same frame: nothing has passed since start
  EXPECT_FLOAT_EQ(rp->transform().position().x, 0.0f);
  // The two frames add 0.25 s and 0.5 s of real time, which at 1 unit per second makes 0.75.
  w.run_frame(0.25);
  w.run_frame(0.5);
  EXPECT_FLOAT_EQ(rp->transform().position().x, 0.75f);
}

// With all three axes on and the direction at -1, a single frame turns 10 degrees backwards about
// each axis.
TEST(WheelMover, TurnsAboutXThenYThenZByAFixedAnglePerFrame) {
  World w;
  WheelMover* wm = nullptr;
  load(w, [&](World& world) {
    wm = &world.create_object("wheel").add<WheelMover>();
    wm->X = wm->Y = wm->Z = true;
    wm->direction = -1;
  });
  w.run_frame(1.0 / 60);
  // Multiplying on the right makes each further turn go about the object's own axis as the earlier
  // turns have left it.
  const glm::quat expected = quat_from_euler_zxy({-10, 0, 0}) * quat_from_euler_zxy({0, -10, 0}) *
                             quat_from_euler_zxy({0, 0, -10});
  EXPECT_LT(angle_between(wm->transform().rotation(), expected), 0.01f);
  // The other orders give visibly different results, so the order is really checked.
  const glm::quat zyx = quat_from_euler_zxy({0, 0, -10}) * quat_from_euler_zxy({0, -10, 0}) *
                        quat_from_euler_zxy({-10, 0, 0});
  // The limit is ten times the tolerance used above, so a result in the reversed order could not
  // pass both checks.
  EXPECT_GT(angle_between(expected, zyx), 0.1f);
}

TEST(WheelMover, TurnsTheSameEachFrameWhateverTheFrameTimeOrTimeScale) {
  // Gives the rotation after five started frames in a fresh world, so the runs share nothing. The
  // frame inside load() does not count, because the behaviour has not started by then.
  auto run = [](double dt, float scale) {
    World w;
    WheelMover* wm = nullptr;
    load(w, [&](World& world) {
      wm = &world.create_object("wheel").add<WheelMover>();
      wm->Y = true;
    });
    w.time().set_time_scale(scale);
    for (int i = 0; i < 5; ++i) w.run_frame(dt);
    return wm->transform().rotation();
  };
  // Five frames at 10 degrees make 50. A turn scaled by frame time would differ between the 1/30
  // and 1/144 runs, and one using scaled time would be 0 in the last run.
  const glm::quat expected = quat_from_euler_zxy({0, 50, 0});
  EXPECT_LT(angle_between(run(1.0 / 30, 1), expected), 0.01f);
  EXPECT_LT(angle_between(run(1.0 / 144, 1), expected), 0.01f);
  EXPECT_LT(angle_between(run(1.0 / 60, 0), expected), 0.01f);
}

// Gives each test a pickup that has already started, at a height of 10, turning in steps of
// exactly 1 degree. Both 0.25 and the smoothness of 4 are exact in binary, so the tests can
// compare angles with plain equality.
class FloatingTest : public ::testing::Test {
 protected:
  World w;
  SmoothFloatingAndRotatingEffect* fx = nullptr;
  void SetUp() override {
    load(w, [&](World& world) {
      auto& o = world.create_object("pickup");
      o.transform().set_position({3, 10, -2});
      fx = &o.add<SmoothFloatingAndRotatingEffect>();
      fx->rotationSmoothness = 4;  // with 0.25 s frames: 1 degree per frame
    });
    w.run_frame(0.25);  // start: keeps the start pose and picks a random angle
  }
};

TEST_F(FloatingTest, AtExactly180TheDirectionHoldsAndOnlyAboveItTurns) {
  // Angle and direction are set after SetUp because the start frame would overwrite the angle with
  // its random one.
  fx->rotationAngle = 179;
  fx->rotationDirection = 1;
  w.run_frame(0.25);
  EXPECT_EQ(fx->rotationAngle, 180.0f);
  EXPECT_EQ(fx->rotationDirection, 1.0f);
  // The step comes first and the comparison with 180 second: 179 becomes 180 and keeps its
  // direction, then 180 becomes 181 and turns back within the same frame.
  w.run_frame(0.25);
  EXPECT_EQ(fx->rotationAngle, 181.0f);
  EXPECT_EQ(fx->rotationDirection, -1.0f);
}

TEST_F(FloatingTest, TheAngleSwingsBetweenALittleBelow0AndALittleAbove180) {
  // From 90 upwards the angle reaches 181 in frame 91, -1 in frame 273, 181 in frame 455 and -1 in
  // frame 637. That is four turns within the 800 frames, one more than the test asks for.
  fx->rotationAngle = 90;
  fx->rotationDirection = 1;
  // Both start outside the range an angle can take here, so the first frame replaces them.
  float lowest = 1e9f, highest = -1e9f;
  int turns = 0;
  float last_direction = fx->rotationDirection;
  for (int i = 0; i < 800; ++i) {  // 1 degree per frame: over two full swings
    w.run_frame(0.25);
    lowest = std::min(lowest, fx->rotationAngle);
    highest = std::max(highest, fx->rotationAngle);
    // The comparison adds 1 in a frame where the direction differs from that of the frame before.
    turns += fx->rotationDirection != last_direction;
    last_direction = fx->rotationDirection;
  }
  EXPECT_GE(turns, 3);
  EXPECT_LT(lowest, 0.0f);
  EXPECT_GE(lowest, -1.0f);
  EXPECT_GT(highest, 180.0f);
  EXPECT_LE(highest, 181.0f);
}

TEST_F(FloatingTest, BobsAroundTheStartHeightAndKeepsXAndZ) {
  for (int i = 0; i < 7; ++i) w.run_frame(0.25);
  const glm::vec3 p = fx->transform().position();
  // The height follows the world's clock and not a count of frames since the start, so the
  // expected value is read from that clock. The bob stays within 0.5 of the start height, between
  // 9.5 and 10.5.
  const float expected_y = 10 + std::sin(static_cast<float>(w.time().time()) * 0.5f) * 0.5f;
  EXPECT_NEAR(p.y, expected_y, 1e-4f);
  EXPECT_FLOAT_EQ(p.x, 3);
  EXPECT_FLOAT_EQ(p.z, -2);
}

TEST(threedsound, PlaysWithinTheThresholdIncludingExactlyAtItAndStopsBeyond) {
  World w;
  threedsound* ts = nullptr;
  GameObject* player = nullptr;
  load(w, [&](World& world) {
    player = &world.create_object("player");
    // No audio source is added here: the behaviour brings its own, which the last check of the
    // test relies on.
    ts = &world.create_object("hangar").add<threedsound>();
    ts->targetObject = player;
  });
  struct Step {
    float distance;
    bool playing;
    int plays;
  };
  // The steps build on each other, so their order matters. Going from 7 to 6 must not restart the
  // sound, 7.01 stops it, 20 leaves it stopped, and coming back to 7 starts it a second time.
  const Step steps[] = {{7.0f, true, 1}, {6.0f, true, 1}, {7.01f, false, 1}, {20.0f, false, 1}, {7.0f, true, 2}};
  for (const Step& s : steps) {
    // The hangar stays at the origin, so z alone is the distance. The player moves before the
    // frame runs so that the update in that frame sees the new place.
    player->transform().set_position({0, 0, s.distance});
    w.run_frame(1.0 / 60);
    ASSERT_TRUE(ts->audio_source());
    EXPECT_EQ(ts->audio_source()->is_playing(), s.playing) << "at " << s.distance;
    EXPECT_EQ(ts->audio_source()->play_count(), s.plays) << "at " << s.distance;
  }
  EXPECT_TRUE(ts->audio_source()->clip.empty()) << "the added source carries no clip of its own";
}

TEST(ShowFPS, FirstFrameShowsTenTimesTheFrameRateThenSettlesOnIt) {
  // Each frame time gets a new world, since the shown rate depends on the frames before it. The
  // expected texts are 40, 80 and 50.
  for (double dt : {0.25, 0.125, 0.2}) {
    World w;
    ShowFPS* fps = nullptr;
    Text* text = nullptr;
    load(w, [&](World& world) {
      auto& o = world.create_object("fps");
      text = &o.add<Text>();
      fps = &o.add<ShowFPS>();
      fps->fpsText = text;
    });
    w.run_frame(dt);
    EXPECT_EQ(text->text, std::to_string(static_cast<int>(std::ceil(10 / dt)))) << "dt " << dt;
  }
  World w;
  ShowFPS* fps = nullptr;
  Text* text = nullptr;
  load(w, [&](World& world) {
    auto& o = world.create_object("fps");
    text = &o.add<Text>();
    fps = &o.add<ShowFPS>();
    fps->fpsText = text;
  });
  for (int i = 0; i < 300; ++i) w.run_frame(1.0 / 60);
  // The shown number is rounded up, so a rate a hair above 60 reads 61 and both are accepted. A
  // text that is not a number makes stoi throw, which fails the test.
  const int shown = std::stoi(text->text);
  EXPECT_GE(shown, 60);
  EXPECT_LE(shown, 61);
}

TEST(ShowFPS, APausedGameShowsZeroRatherThanAnEndlessRate) {
  World w;
  Text* text = nullptr;
  load(w, [&](World& world) {
    auto& o = world.create_object("fps");
    text = &o.add<Text>();
    o.add<ShowFPS>().fpsText = text;
  });
  // With the time scale at 0 the frame has no scaled duration, and a rate taken as one over it
  // would have no finite value.
  w.time().set_time_scale(0);
  w.run_frame(1.0 / 60);
  EXPECT_EQ(text->text, "0");
}

TEST(texturesoffset, ScrollsTheRenderersOwnMaterialAndLeavesTheSharedOneAlone) {
  World w;
  auto shared = std::make_shared<Material>();
  MeshRenderer* scrolling = nullptr;
  MeshRenderer* neighbour = nullptr;
  load(w, [&](World& world) {
    auto& water = world.create_object("water");
    scrolling = &water.add<MeshRenderer>();
    // Both renderers point to the same material, so scrolling it directly would move the shore
    // along with the water.
    scrolling->shared_material = shared;
    water.add<texturesoffset>();
    neighbour = &world.create_object("shore").add<MeshRenderer>();
    neighbour->shared_material = shared;
  });
  for (int i = 0; i < 4; ++i) w.run_frame(0.25);
  // The offset is compared with the world's clock at half a unit per second, not with the sum of
  // the four frames run here.
  EXPECT_FLOAT_EQ(scrolling->material().main_texture_offset.x, static_cast<float>(w.time().time()) * 0.5f);
  EXPECT_EQ(scrolling->material().main_texture_offset.y, 0.0f);
  EXPECT_EQ(shared->main_texture_offset, glm::vec2(0.0f));
  EXPECT_EQ(neighbour->shared_material, shared);
}

TEST(MyCameraRotator, OrbitsBehindTheTargetAtItsDistanceAndLooksAtIt) {
  World w;
  MyCameraRotator* orbit = nullptr;
  GameObject* target = nullptr;
  load(w, [&](World& world) {
    target = &world.create_object("showcase");
    target->transform().set_position({5, 1, 5});
    orbit = &world.create_object("menu camera").add<MyCameraRotator>();
    orbit->target = target;
    orbit->rotationSpeed = 90;
  });
  w.run_frame(0.25);  // start places it at angle 0 (no step), then the late update steps once
  // 90 degrees per second over 0.25 s is 22.5, and four such frames give the 90 checked below.
  EXPECT_FLOAT_EQ(orbit->currentX, 22.5f);
  for (int i = 0; i < 3; ++i) w.run_frame(0.25);
  EXPECT_FLOAT_EQ(orbit->currentX, 90.0f);
  const Transform& t = orbit->transform();
  // A yaw of 90 turns (0, 0, -distance) to (-distance, 0, 0).
  EXPECT_NEAR(glm::distance(t.position(), glm::vec3(-5, 1, 5)), 0, 1e-3f);
  // Both vectors have length 1, so a dot product of 1 means that the camera looks along +x, from
  // (-5, 1, 5) towards the target.
  EXPECT_NEAR(glm::dot(t.forward(), glm::vec3(1, 0, 0)), 1, 1e-4f);
}

TEST(MyCameraRotator, WithoutATargetItStaysPutAndSaysSo) {
  std::vector<std::string> lines;
  // Messages logged once per key stay silent if an earlier test has already caused them, so the
  // keys are cleared first.
  Log::reset_once_keys();
  Log::set_sink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
  World w;
  MyCameraRotator* orbit = nullptr;
  load(w, [&](World& world) { orbit = &world.create_object("menu camera").add<MyCameraRotator>(); });
  w.run_frame(0.25);
  w.run_frame(0.25);
  // The sink refers to the local list. It is removed before the assertions because a failing
  // ASSERT leaves the test at once and would leave the sink pointing at a dead list.
  Log::set_sink({});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("menu camera"), std::string::npos);
  EXPECT_EQ(orbit->currentX, 0.0f);
  EXPECT_EQ(orbit->transform().position(), glm::vec3(0.0f));
}

// Alpha of each frame from the call to fader() until the pulses end.
std::vector<float> fade_alphas(World& w, MaterialTintFader& f, double dt) {
  // The first entry is the alpha right after fader(), before a frame has run. The limit of 400
  // frames ends the loop even if the pulse count stays below 2.
  std::vector<float> alphas{f.targetMaterial->color.a};
  for (int i = 0; i < 400 && f.fadeCount < 2; ++i) {
    w.run_frame(dt);
    alphas.push_back(f.targetMaterial->color.a);
  }
  // One more frame is recorded after the count reaches 2, so the list also holds the value the
  // fade comes to rest at.
  w.run_frame(dt);
  alphas.push_back(f.targetMaterial->color.a);
  return alphas;
}

TEST(MaterialTintFader, PulsesTwiceWithAJumpAtEachPhaseChangeAndEndsAtTheTarget) {
  World w;
  MaterialTintFader* f = nullptr;
  auto mat = std::make_shared<Material>();
  // A grey unlike the start colour shows that the start frame really writes to the material.
  mat->color = {0.3f, 0.3f, 0.3f, 0.3f};
  load(w, [&](World& world) {
    f = &world.create_object("button").add<MaterialTintFader>();
    f->targetMaterial = mat;
  });
  EXPECT_EQ(MaterialTintFader::instance, f);
  w.run_frame(0.1);  // start: the colour is the start colour
  EXPECT_EQ(mat->color, glm::vec4(1));

  f->fader();  // runs its first step at once: t advances 0.1 / 2 per frame
  const std::vector<float> alphas = fade_alphas(w, *f, 0.1);

  // Split into phases at the jumps (steps far larger than one frame's 0.025).
  std::vector<std::pair<float, float>> phases;  // first and last alpha of each phase
  float first = alphas[0];
  for (size_t i = 1; i < alphas.size(); ++i) {
    // The limit of 0.1 lies between a normal step of 0.025 and the smallest jump of 0.2, as from
    // 0.7 to 0.5 or from 0.8 to 1.0.
    if (std::abs(alphas[i] - alphas[i - 1]) > 0.1f) {
      phases.emplace_back(first, alphas[i - 1]);
      first = alphas[i];
    }
  }
  phases.emplace_back(first, alphas.back());
  // Two pulses of two phases make four, and the jump to the resting colour opens the fifth.
  ASSERT_EQ(phases.size(), 5u);
  const std::pair<float, float> expected[] = {{1.0f, 0.7f}, {0.5f, 0.8f}, {1.0f, 0.7f}, {0.5f, 0.8f}};
  for (size_t i = 0; i < 4; ++i) {
    // The tolerance is just over one step of 0.025, so a phase may begin or end one frame early or
    // late.
    EXPECT_NEAR(phases[i].first, expected[i].first, 0.03f) << "phase " << i;
    EXPECT_NEAR(phases[i].second, expected[i].second, 0.03f) << "phase " << i;
  }
  EXPECT_EQ(phases[4].second, 0.5f) << "ends at the target colour";
  EXPECT_EQ(f->fadeCount, 2);

  // An alpha unlike both colours shows that the call itself writes the target colour, with no
  // frame run in between.
  mat->color.a = 0.9f;
  f->targetColor = {1, 1, 1, 0.25f};
  f->fader();
  EXPECT_EQ(mat->color.a, 0.25f) << "after two pulses a new start only sets the target colour";

  // The test holds its own reference to the material, so the colour can still be read after the
  // world has shut down.
  w.shutdown();
  EXPECT_EQ(mat->color, glm::vec4(1)) << "quitting restores the start colour";
}

}  // namespace
}  // namespace sky::testing
