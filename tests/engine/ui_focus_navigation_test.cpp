#include <gtest/gtest.h>

#include <map>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/key_shortcut.hpp"
#include "engine/ui/ui_pointer_router.hpp"
#include "engine/ui/ui_rect.hpp"
#include "tests/support/ui_element.hpp"

namespace sky::testing {
namespace {

// A menu canvas with a 2 x 2 grid of buttons (A B / C D) and a cover panel over A and B.
class FocusTest : public ::testing::Test {
 protected:
  World w;
  UiPointerRouter router;
  std::map<std::string, GameObject*> buttons;
  std::vector<std::string> clicked;
  GameObject* cover = nullptr;
  Canvas* canvas = nullptr;

  GameObject& element(GameObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
    return ui_element(w, parent, name, pos, size);
  }

  // The scene callback fills the fixture's pointers, so they are usable once load has run and stay
  // valid while the menu scene lives.
  void SetUp() override {
    w.scenes().register_scene("menu", [this](World& world) {
      auto& c = world.create_object("Canvas");
      canvas = &c.add<Canvas>();
      canvas->keyboard_navigation = true;
      const std::pair<const char*, glm::vec2> grid[] = {{"A", {100, 100}}, {"B", {500, 100}}, {"C", {100, 400}}, {"D", {500, 400}}};
      for (auto& [name, pos] : grid) {
        GameObject& o = element(c, name, pos, {200, 80});
        o.add<Image>();
        // The name is copied into the listener, because the listener outlives the loop that
        // supplies it.
        o.add<Button>().add_listener([this, n = std::string(name)] { clicked.push_back(n); });
        buttons[name] = &o;
      }
      cover = &element(c, "Cover", {0, 0}, {1280, 300});
      // Spans y from 0 to 300, which hides A and B (y 100 to 180) and leaves C and D (from y 400)
      // free. It starts inactive, so a test has to switch it on.
      cover->add<Image>().color = {0, 0, 0, 0.8f};
      cover->set_active(false);
    });
    w.scenes().load("menu");
    w.run_frame(1.0 / 60);
  }
  std::string focused() const { return router.focused() ? router.focused()->name() : ""; }
  // Sends press and release together, as one full key stroke.
  void key(const std::string& action) {
    router.action(w, action, true);
    router.action(w, action, false);
  }
};

// The second ui_left finds nothing to the left of C and leaves the focus there. ui_next follows
// reading order and not geometry, so from B it goes on to C in the next row.
TEST_F(FocusTest, ArrowsMoveBetweenNeighboursAndPressClicksTheFocusedButton) {
  key("ui_down");  // the first move takes the first button in reading order
  EXPECT_EQ(focused(), "A");
  struct Step {
    const char* action;
    const char* lands_on;
  };
  for (const Step s : {Step{"ui_right", "B"}, {"ui_down", "D"}, {"ui_left", "C"}, {"ui_left", "C"}, {"ui_up", "A"}, {"ui_next", "B"},
                       {"ui_next", "C"}}) {
    key(s.action);
    EXPECT_EQ(focused(), s.lands_on) << s.action;
  }
  // The button's own flag must follow the router: the newly focused one is set and the previous
  // one cleared.
  EXPECT_TRUE(buttons["C"]->get<Button>()->focused);
  EXPECT_FALSE(buttons["B"]->get<Button>()->focused);
  key("ui_press");
  EXPECT_EQ(clicked, std::vector<std::string>{"C"});
}

TEST_F(FocusTest, ButtonsUnderACoverOrNotInteractableNeverTakeTheFocus) {
  cover->set_active(true);
  buttons["D"]->get<Button>()->interactable = false;
  // A and B lie under the cover and D can't be used, which leaves C as the sole candidate.
  // ui_right therefore has nowhere to go below.
  EXPECT_EQ(UiPointerRouter::focus_candidates(w), std::vector<GameObject*>{buttons["C"]});
  key("ui_down");
  key("ui_right");
  EXPECT_EQ(focused(), "C");
}

TEST_F(FocusTest, BackFromAPanelLightsTheButtonThatOpenedIt) {
  // B opens the cover over the top row; the cover's close button answers Esc.
  buttons["B"]->get<Button>()->add_listener([this] { cover->set_active(true); });
  GameObject& close = element(*cover, "Close", {1100, 100}, {100, 60});
  close.add<Image>();
  close.add<Button>().add_listener([this] { cover->set_active(false); });
  close.add<KeyShortcut>("back");
  w.run_frame(1.0 / 60);
  key("ui_down");
  key("ui_right");
  key("ui_press");
  ASSERT_TRUE(cover->active_self());
  EXPECT_EQ(focused(), "");  // nothing on the cover is lit until an arrow
  key("back");
  ASSERT_FALSE(cover->active_self());
  EXPECT_EQ(focused(), "B");  // not back to the first button of the menu
}

TEST_F(FocusTest, AButtonThatHidesItselfPassesTheLightToItsNearestNeighbour) {
  GameObject* a = buttons["A"];
  a->get<Button>()->add_listener([a] { a->set_active(false); });  // as BUY gives way after a purchase
  key("ui_down");
  ASSERT_EQ(focused(), "A");
  key("ui_press");
  EXPECT_EQ(focused(), "C");  // below it, nearer than B beside it, and not the first in reading order

  // One that takes its place wins over a nearer one (SELECT & FLY over BUY, a thumbnail closer).
  GameObject* c = buttons["C"];
  GameObject& wide = element(*c->parent(), "Wide", {280, 460}, {1000, 200});
  wide.add<Image>();
  wide.add<Button>();
  w.run_frame(1.0 / 60);
  wide.set_active(false);
  c->get<Button>()->add_listener([c, &wide] { c->set_active(false), wide.set_active(true); });
  key("ui_press");
  EXPECT_EQ(focused(), "Wide");
}

TEST_F(FocusTest, EnterTakesALoneButtonAtOnceAndOnlyLightsOneOfMany) {
  cover->set_active(true);
  key("ui_press");  // C and D to choose from: the first press only lights one
  EXPECT_TRUE(clicked.empty());
  EXPECT_EQ(focused(), "C");
  router.pointer_move(w, 0, {1200, 650});  // the mouse moved off: nothing lit
  buttons["C"]->get<Button>()->interactable = false;
  key("ui_press");  // a prize's OK alone on screen: one press takes it
  EXPECT_EQ(clicked, std::vector<std::string>{"D"});
}

TEST_F(FocusTest, HoverFocusesTheButtonUnderThePointerAndLeavingClearsIt) {
  // The point lies inside B (x 500 to 700, y 100 to 180). The next one, at (400, 250), lies in the
  // gap between the buttons, so the focus is dropped and not kept on B.
  router.pointer_move(w, 0, {550, 130});
  EXPECT_EQ(focused(), "B");
  router.pointer_move(w, 0, {400, 250});
  EXPECT_EQ(focused(), "");
  EXPECT_FALSE(buttons["B"]->get<Button>()->focused);
}

// With the switch off, neither moving nor pressing has an effect, so no focus appears and no click
// is recorded.
TEST_F(FocusTest, ACanvasWithoutNavigationIgnoresTheMenuKeys) {
  canvas->keyboard_navigation = false;
  key("ui_down");
  key("ui_press");
  EXPECT_EQ(focused(), "");
  EXPECT_TRUE(clicked.empty());
}

}  // namespace
}  // namespace sky::testing
