/*
 * Feeds pointer presses, moves, releases and named actions to a UiPointerRouter and checks what
 * reaches buttons, touch controls and drag handlers. The fixture builds one scene, and the tests
 * reach it through hit_test or the router's event calls, both given the world. Pointers are told
 * apart by their id, so a press, its moves and its release share one. Tests that add objects run a
 * frame before pressing them, while moving, showing or re-sorting existing ones is expected to
 * count at once.
 */
#include <gtest/gtest.h>

#include "engine/input/touch_button.hpp"
#include "engine/input/touch_stick.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/drag_handler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/key_shortcut.hpp"
#include "engine/ui/ui_pointer_router.hpp"
#include "engine/ui/ui_rect.hpp"
#include "tests/support/ui_element.hpp"
#include "tests/support/spy_log.hpp"

namespace sky::testing {
namespace {

// A canvas with a click button, a fire button, a stick, and a pause panel that covers all.
class PointerTest : public ::testing::Test {
 protected:
  World w;
  UiPointerRouter router;
  Button* click = nullptr;
  GameObject* panel = nullptr;
  int clicks = 0;

  GameObject& element(GameObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
    return ui_element(w, parent, name, pos, size);
  }

  void SetUp() override {
    // click and panel are filled in when this builder runs, so they stay null until the scene has
    // been loaded.
    w.scenes().register_scene("ui", [this](World& world) {
      auto& canvas = world.create_object("Canvas");
      canvas.add<Canvas>();
      auto& b = element(canvas, "Click", {100, 100}, {200, 80});
      b.add<Image>();
      click = &b.add<Button>();
      click->add_listener([this] { ++clicks; });
      b.add<KeyShortcut>("pause");
      // Neither Fire nor Stick has an Image: the touch component alone is enough to take a
      // pointer.
      element(canvas, "Fire", {1000, 500}, {120, 120}).add<TouchButton>("Fire1");
      element(canvas, "Stick", {50, 450}, {200, 200}).add<TouchStick>();
      // Added last, so it lies in front of its siblings once shown. It starts hidden to leave the
      // button reachable.
      panel = &element(canvas, "PausePanel", {0, 0}, {1280, 720});
      panel->add<Image>().color = {0, 0, 0, 0.6f};
      panel->set_active(false);
    });
    w.scenes().load("ui");
    run_frames(w, 2);
  }
};

TEST_F(PointerTest, AClickNeedsPressAndReleaseInsideAnInteractableButton) {
  router.pointer_down(w, 0, {150, 120});
  // No frame runs between press and check: the pressed state is set within pointer_down itself.
  EXPECT_TRUE(click->pressed);
  router.pointer_up(w, 0, {150, 120});
  EXPECT_EQ(clicks, 1);
  router.pointer_down(w, 0, {150, 120});
  router.pointer_up(w, 0, {600, 400});  // dragged off before letting go
  EXPECT_EQ(clicks, 1);
  click->interactable = false;
  router.pointer_down(w, 0, {150, 120});
  // Press and release are both inside this time, so only interactable keeps the count at 1.
  router.pointer_up(w, 0, {150, 120});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TouchButtonsHoldInputButtonsAndTheStickSetsItsAxes) {
  router.pointer_down(w, 1, {1060, 560});
  // The button edge is read after a frame has run, whereas the stick's axes below are read
  // straight after the pointer event.
  w.run_frame(kFrame);
  EXPECT_TRUE(w.input().get_button_down("Fire1"));
  EXPECT_TRUE(w.input().get_button("Fire1"));
  // The stick spans x 50 to 250 and y 450 to 650, so its centre is (150, 550). This point is 100
  // to the right, half the width, which gives a full 1.0.
  router.pointer_down(w, 2, {150 + 100, 550});  // right edge of the stick, second finger
  EXPECT_FLOAT_EQ(w.input().get_axis("Mouse X"), 1.0f);
  // 100 above the centre. Screen y grows downwards, yet the axis reads +1 for up, so the stick
  // flips the sign.
  router.pointer_move(w, 2, {150, 450});  // top edge
  EXPECT_NEAR(w.input().get_axis("Mouse Y"), 1.0f, 1e-5);
  EXPECT_NEAR(w.input().get_axis("Mouse X"), 0.0f, 1e-5);
  router.pointer_up(w, 2, {150, 450});
  router.pointer_up(w, 1, {1060, 560});
  w.run_frame(kFrame);
  EXPECT_FALSE(w.input().get_button("Fire1"));
  EXPECT_EQ(w.input().get_axis("Mouse Y"), 0.0f);
}

TEST_F(PointerTest, APanelWithAPictureBlocksWhatLiesBehindIt) {
  panel->set_active(true);
  // The panel has a picture but nothing to press, so the hit is null rather than the panel itself.
  EXPECT_EQ(UiPointerRouter::hit_test(w, {150, 120}), nullptr);
  router.pointer_down(w, 0, {150, 120});
  router.pointer_up(w, 0, {150, 120});
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, WhereThingsLieAndWhatBlocksIsReadAtEachTestWhileTheHierarchyStandsStill) {
  // A second canvas with a picture over the button, drawn under the first one until raised.
  auto& over = w.create_object("OverCanvas");
  // -1 sorts this canvas under the fixture's, which keeps its default order, so the button is
  // still hit although the cover spans the same point.
  over.add<Canvas>().sorting_order = -1;
  element(over, "Cover", {0, 0}, {400, 300}).add<Image>();
  w.run_frame(kFrame);
  EXPECT_EQ(UiPointerRouter::hit_test(w, {150, 120}), &click->game_object());
  // No frame runs before the next test, so an order cached from the last hit would still find the
  // button.
  over.get<Canvas>()->sorting_order = 5;  // raised without anything shown or hidden
  EXPECT_EQ(UiPointerRouter::hit_test(w, {150, 120}), nullptr);
  over.get<Canvas>()->sorting_order = -1;
  EXPECT_EQ(UiPointerRouter::hit_test(w, {150, 120}), &click->game_object());
  // The pause panel fading up from clear: it blocks once it shows.
  Image& shade = *panel->get<Image>();
  // Shown but fully clear: an Image with zero alpha lets the pointer through to the button.
  shade.color.a = 0;
  panel->set_active(true);
  EXPECT_EQ(UiPointerRouter::hit_test(w, {150, 120}), &click->game_object());
  shade.color.a = 0.6f;
  EXPECT_EQ(UiPointerRouter::hit_test(w, {150, 120}), nullptr);
  panel->set_active(false);
  // The button sliding away.
  click->game_object().get<UiRect>()->position = {700, 100};
  // The button now spans x 700 to 900, so its old spot is empty and 750 is inside it.
  EXPECT_EQ(UiPointerRouter::hit_test(w, {150, 120}), nullptr);
  EXPECT_EQ(UiPointerRouter::hit_test(w, {750, 120}), &click->game_object());
}

TEST_F(PointerTest, ShortcutsPressTheirButtonOnceHoweverLongTheKeyRepeats) {
  router.action(w, "pause", true);
  // A second press without a release stands for key repeat; it must not count as another click.
  router.action(w, "pause", true);
  router.action(w, "pause", false);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AShortcutReleasesTheButtonItPressedEvenWhenAnotherTookItsPlace) {
  // The pause key: its release clicks the pause button, which hides it and shows the panel whose
  // resume button answers to the same key from then on.
  auto& resume_obj = element(*w.find("Canvas"), "Resume", {500, 300}, {200, 80});
  auto& resume = resume_obj.add<Button>();
  resume_obj.add<KeyShortcut>("pause");
  resume_obj.set_active(false);
  int resumed = 0;
  resume.add_listener([&] {
    ++resumed;
    resume_obj.set_active(false);
    click->game_object().set_active(true);
  });
  // Added beside the fixture's own listener, so clicks goes on counting while this one swaps the
  // two buttons.
  click->add_listener([&] {
    click->game_object().set_active(false);
    resume_obj.set_active(true);
  });
  w.run_frame(kFrame);
  router.action(w, "pause", true);
  // The router has to remember which button the press went to. Looking the shortcut up again after
  // the swap would find Resume and leave the hidden pause button pressed.
  router.action(w, "pause", false);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(click->pressed);
  // Pause is hidden by now, so the second tap of the same key belongs to Resume alone and clicks
  // stays at 1.
  router.action(w, "pause", true);
  router.action(w, "pause", false);
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace sky::testing

namespace sky::testing {
namespace {

// Keeps the points it is dragged through, in order, and counts the ends, so a lost or surplus call
// shows up as a wrong number.
class RecordingDrag : public DragHandler {
 public:
  static constexpr const char* kClassName = "RecordingDrag";
  std::vector<glm::vec2> moves;
  int ends = 0;
  void on_drag(glm::vec2 p) override { moves.push_back(p); }
  void on_end_drag(glm::vec2) override { ++ends; }
};

TEST_F(PointerTest, AnObjectWithADragHandlerTakesThePointerAndHearsEveryMovementUntilRelease) {
  auto& o = element(*w.find("Canvas"), "Draggable", {600, 100}, {100, 100});
  auto& drag = o.add<RecordingDrag>();
  w.run_frame(kFrame);
  router.pointer_down(w, 0, {650, 150});
  router.pointer_move(w, 0, {900, 600});  // far outside its own rect: still its drag
  router.pointer_up(w, 0, {900, 600});
  router.pointer_move(w, 0, {10, 10});
  // Press, move and release give two points, the second at (900, 600). The move to (10, 10) comes
  // after the release and adds none.
  ASSERT_EQ(drag.moves.size(), 2u);
  EXPECT_EQ(drag.moves[1], glm::vec2(900, 600));
  EXPECT_EQ(drag.ends, 1);
  // The object has no Image, so with its handler disabled nothing is left there to hit.
  drag.set_enabled(false);
  EXPECT_EQ(UiPointerRouter::hit_test(w, {650, 150}), nullptr);
}

}  // namespace
}  // namespace sky::testing
