/*
 * Checks the chase camera in two parts: how fast it closes on its desired point, and which of its
 * views is switched on. The view tests share a fixture whose camera object carries both a camera
 * and the flight view, and add cockpit cameras to it. What they guard is that the view index and
 * the enabled cameras agree after a switch, after a view is destroyed and when a player marker
 * brings its own cameras.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "game/aircraft/flight_view.hpp"
#include "game/aircraft/player_marker.hpp"
#include "tests/aircraft/flight_test_world.hpp"

namespace sky {
namespace {

// Physics is left out. Once the constructor has settled the objects, the chase camera itself is
// view 0, so added views count from 1.
struct ViewFixture : ::testing::Test {
  test::FlightWorld fw{false};
  GameObject* cam_obj = nullptr;
  FlightView* view = nullptr;
  Camera* own = nullptr;

  ViewFixture() {
    cam_obj = &fw.w.create_object("ChaseCamera");
    own = &cam_obj->add<Camera>();
    view = &cam_obj->add<FlightView>();
    fw.w.settle_new_objects();
  }
  Camera* add_view(const std::string& name) {
    auto& o = fw.w.create_object(name);
    Camera* c = &o.add<Camera>();
    fw.w.settle_new_objects();
    view->AddCamera(&o);
    return c;
  }
  int enabled_cameras() const {
    int n = 0;
    // An entry can be empty once its camera's object is destroyed, so it is tested before use.
    for (auto& c : view->cameraComponents) n += c && c->enabled();
    return n;
  }
};

TEST(FlightViewFollow, TheFollowFractionGrowsWithDistanceAndIsCappedAtOne) {
  struct Case {
    float distance, follow;
    float remaining;  // distance left after one 0.02 s step
  };
  // The share of the distance covered in a step is 0.02 x distance x follow, at most 1: for 10 at
  // 0.5 it is 0.1, leaving 9; for 250 it would be 2.5 and is capped, leaving 0.
  const Case cases[] = {
      {10, 0.5f, 9},     // fraction 0.1
      {50, 0.5f, 25},    // fraction 0.5
      {100, 0.5f, 0},    // 1 / (0.02 x 0.5): lands in one step
      {250, 0.5f, 0},    // farther still lands, never overshoots
      {40, 1.5f, 0},     // focused: 0.02 x 40 x 1.5 = 1.2, capped
  };
  for (const auto& c : cases) {
    test::FlightWorld fw(false);
    auto& cam = fw.w.create_object("ChaseCamera");
    auto& view = cam.add<FlightView>();
    auto& target = fw.w.create_object("Target");
    target.transform().set_position({0, 100, 0});
    fw.w.settle_new_objects();
    view.Target = &target;
    view.RotateAlongTarget = false;
    // Hold the offset direction at its goal so the desired point stays put.
    view.positionTargetUp = glm::vec3(0, view.Offset.y, -1);
    view.FollowSpeedMult = c.follow;
    // The same point the view aims for: the offset direction scaled by Offset.z, added to the
    // target's position.
    const glm::vec3 desired = target.transform().position() + view.positionTargetUp * view.Offset.z;
    // Displaced along x alone, so the length gives the distance left and the sign of x shows an
    // overshoot.
    cam.transform().set_position(desired + glm::vec3(c.distance, 0, 0));
    fw.w.run_frame(0.02);  // one physics step
    EXPECT_NEAR(glm::length(cam.transform().position() - desired), c.remaining, 1e-3f) << c.distance;
    EXPECT_GE(cam.transform().position().x, desired.x - 1e-4f) << "no overshoot";
  }
}

TEST_F(ViewFixture, WithoutATargetTheCameraNeitherMovesNorTurns) {
  cam_obj->transform().set_position({5, 6, 7});
  const glm::quat rot = cam_obj->transform().rotation();
  fw.seconds(0.5);
  EXPECT_EQ(cam_obj->transform().position(), glm::vec3(5, 6, 7));
  EXPECT_EQ(cam_obj->transform().rotation(), rot);
}

TEST_F(ViewFixture, WithOnlyItsOwnCameraASwitchKeepsViewZeroAndStillDestroysTheLerpCamera) {
  auto& lerp = fw.w.create_object("LerpCam");
  fw.w.settle_new_objects();
  view->lerpCam = &lerp;
  // Switched off first, so that finding it on afterwards proves the switch did it.
  own->set_enabled(false);
  view->SwitchCameras();
  EXPECT_EQ(view->indexCamera, 0);
  EXPECT_TRUE(own->enabled());
  // The flag is set during the call, while the object itself lasts until the frame ends.
  EXPECT_TRUE(view->destroyed);
  fw.frames(1);
  EXPECT_FALSE(view->lerpCam) << "destroyed at the end of the frame";
}

TEST_F(ViewFixture, ViewsCycleInOrderAndExactlyOneCameraIsOnAfterEverySwitch) {
  add_view("CockpitA");
  add_view("CockpitB");
  ASSERT_EQ(view->CamerasList.size(), 3u);
  EXPECT_EQ(view->CamerasList[0].get(), cam_obj);
  // Four switches over three views: the third wraps from 2 to 0 and the fourth begins a second
  // round.
  const int expected_index[] = {1, 2, 0, 1};
  for (int expected : expected_index) {
    view->SwitchCameras();
    EXPECT_EQ(view->indexCamera, expected);
    EXPECT_EQ(enabled_cameras(), 1);
    EXPECT_TRUE(view->cameraComponents[expected]->enabled());
  }
}

TEST_F(ViewFixture, TheGuardSwitchesTheCurrentViewBackOnOnlyWhenAskedTo) {
  add_view("Cockpit");
  // Leaves no camera on, the state the guard is there to mend; two frames without the flag must
  // not change it.
  for (auto& c : view->cameraComponents) c->set_enabled(false);
  fw.frames(2);
  EXPECT_EQ(enabled_cameras(), 0) << "enableThisCam off";
  view->enableThisCam = true;
  fw.frames(1);
  EXPECT_EQ(enabled_cameras(), 1);
  EXPECT_TRUE(own->enabled());
}

TEST_F(ViewFixture, AViewThatWentWithItsAircraftFallsBackToTheChaseCamera) {
  auto& cockpit = fw.w.create_object("Cockpit");
  cockpit.add<Camera>();
  fw.w.settle_new_objects();
  view->AddCamera(&cockpit);
  view->enableThisCam = true;
  view->SwitchCameras();
  ASSERT_EQ(view->indexCamera, 1);
  // The view in use is destroyed while index 1 still points at it; with the guard on, the next
  // frames must return to view 0.
  fw.w.destroy(&cockpit);
  fw.frames(2);
  EXPECT_EQ(view->indexCamera, 0);
  EXPECT_TRUE(own->enabled());
}

TEST_F(ViewFixture, ThePlayerMarkerAddsItsCockpitCamerasInOrderAndBecomesTheTarget) {
  auto& aircraft = fw.w.create_object("Aircraft");
  auto& marker = aircraft.add<PlayerMarker>();
  for (const char* name : {"Front", "Rear"}) {
    auto& c = fw.w.create_object(name, &aircraft);
    // Added switched off, so the one enabled camera counted at the end can only be the chase
    // camera.
    c.add<Camera>().set_enabled(false);
    marker.CockpitCameras.push_back(&c);
  }
  // The marker's list is filled before any frame runs; during these frames it hands the cameras
  // over, front before rear, behind view 0.
  fw.frames(2);
  ASSERT_EQ(view->CamerasList.size(), 3u);
  EXPECT_EQ(view->CamerasList[1]->name(), "Front");
  EXPECT_EQ(view->CamerasList[2]->name(), "Rear");
  EXPECT_EQ(view->Target.get(), &aircraft);
  EXPECT_EQ(enabled_cameras(), 1) << "adding views switches nothing";
}

}  // namespace
}  // namespace sky
