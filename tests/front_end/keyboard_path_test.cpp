#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/render/render_collector.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_pointer_router.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/level_play/level_progression.hpp"
#include "engine/ui/ui_rect.hpp"
#include "tests/front_end/menu_world.hpp"

namespace sky::test {
namespace {

// Tab until the named button holds the focus (false when it never does), then press it.
bool tab_to_and_press(MenuWorld& m, UiPointerRouter& router, const std::string& name) {
  for (int i = 0; i < 40; ++i) {
    router.action(m.w, "ui_next", true);
    router.action(m.w, "ui_next", false);
    if (router.focused() && router.focused()->name() == name) {
      router.action(m.w, "ui_press", true);
      router.action(m.w, "ui_press", false);
      m.frames(1);
      return true;
    }
  }
  return false;
}

void key(MenuWorld& m, UiPointerRouter& router, const std::string& action) {
  router.action(m.w, action, true);
  router.action(m.w, action, false);
  m.frames(1);
}

bool drawn(MenuWorld& m, const std::string& text) {
  RenderList frame;
  RenderCollector::collect(m.w, 1280, 720, frame);
  return std::any_of(frame.ui.begin(), frame.ui.end(), [&](const UiDraw& d) { return d.text == text; });
}

bool reachable(MenuWorld& m, const std::string& name) {
  const auto all = UiPointerRouter::focus_candidates(m.w);
  return std::any_of(all.begin(), all.end(), [&](GameObject* o) { return o->name() == name; });
}

TEST(MenuByKeyboard, BackFromTheModeListShowsHomeAloneUnderItsOwnCamera) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.open_menu();
  UiPointerRouter router;
  MainMenuUI& menu = *MainMenuUI::instance;
  menu.PLayMode();
  menu.BackToMENU();
  m.frames(60 * 7);
  ASSERT_TRUE(menu.modeselection->active_self());
  key(m, router, "back");
  // The back itself leaves the hangar shown; home covers it, takes the keys and brings its view.
  EXPECT_TRUE(menu.HeliSelection->active_self());
  EXPECT_TRUE(menu.MainMenuPanel->active_self());
  EXPECT_TRUE(drawn(m, "PLAY"));
  EXPECT_FALSE(drawn(m, "SELECT & FLY"));
  EXPECT_TRUE(reachable(m, "PlayButton"));
  EXPECT_FALSE(reachable(m, "SelectAircraft"));
  EXPECT_EQ(Camera::drawn(m.w), menu.mainCam->get<Camera>());
  // Home's own back: asks to leave; staying and pressing PLAY brings the hangar to the front.
  key(m, router, "back");
  EXPECT_TRUE(menu.ExitPanel->active_self());
  key(m, router, "back");
  EXPECT_FALSE(menu.ExitPanel->active_self());
  ASSERT_TRUE(tab_to_and_press(m, router, "PlayButton"));
  EXPECT_TRUE(drawn(m, "SELECT & FLY"));
  EXPECT_FALSE(drawn(m, "PLAY"));
  EXPECT_EQ(Camera::drawn(m.w), menu.jetCam->get<Camera>());
}

TEST(MenuByKeyboard, EveryStepInAndBackShowsOnePanelAndBackLandsWhereTheStepCameFrom) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.open_menu();
  UiPointerRouter router;
  // Each panel's own caption; a step must draw its panel's and none of the others'.
  const std::vector<std::string> captions = {"PLAY", "SELECT & FLY", "SELECT MODE", "MISSIONS", "SELECT LEVEL"};
  struct Step {
    const char* press;  // a button to Tab to and press, or "back" for Esc
    double wait;        // seconds behind the loading cover
    const char* shows;
  };
  const Step steps[] = {{"PlayButton", 0, "SELECT & FLY"}, {"SelectAircraft", 7, "SELECT MODE"},
                        {"ModeButton0", 0, "MISSIONS"},    {"StartButton", 7, "SELECT LEVEL"},
                        {"back", 0, "MISSIONS"},           {"back", 7, "SELECT MODE"},
                        {"back", 0, "PLAY"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.press) + " -> " + s.shows);
    if (std::string(s.press) == "back") key(m, router, "back");
    else ASSERT_TRUE(tab_to_and_press(m, router, s.press));
    m.frames(static_cast<int>(s.wait * 60));
    for (const std::string& c : captions) EXPECT_EQ(drawn(m, c), c == s.shows) << c;
  }
}

TEST(MenuByKeyboard, AFirstRunsPilotPanelLightsContinueOnTheFirstKey) {
  MenuWorld m;  // no pilot yet: the menu opens on the pilot's creation
  m.open_menu();
  m.frames(2);
  ASSERT_TRUE(m.w.find("AvatarPanel")->active_in_hierarchy());
  UiPointerRouter router;
  key(m, router, "ui_down");
  ASSERT_NE(router.focused(), nullptr);
  EXPECT_EQ(router.focused()->name(), "ContinueButton");
}

TEST(MenuByKeyboard, EscOnThePlainListOfEveryLevelGoesBackToTheMenu) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.w.scenes().load("LevelSelection");
  m.frames(2);
  UiPointerRouter router;
  key(m, router, "back");
  for (int i = 0; i < 60 * 10 && m.w.scenes().active_scene() != "SelectHelicopter"; ++i) m.frames(1);
  EXPECT_EQ(m.w.scenes().active_scene(), "SelectHelicopter");
}

TEST(MenuByKeyboard, HomeToHangarToModesAndBackWithTheKeysAlone) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.open_menu();
  UiPointerRouter router;
  MainMenuUI& menu = *MainMenuUI::instance;
  ASSERT_TRUE(tab_to_and_press(m, router, "PlayButton"));
  EXPECT_TRUE(menu.HeliSelection->active_self());
  ASSERT_TRUE(tab_to_and_press(m, router, "NextAircraft"));
  EXPECT_EQ(m.store().get_int("cureentJet"), 1);
  // The locked aircraft offers buying, not flying: select the first one again and go on.
  ASSERT_TRUE(tab_to_and_press(m, router, "Thumb0"));
  ASSERT_TRUE(tab_to_and_press(m, router, "SelectAircraft"));
  // Nothing under the loading cover can be reached meanwhile.
  EXPECT_TRUE(UiPointerRouter::focus_candidates(m.w).empty());
  m.frames(60 * 7);
  EXPECT_TRUE(menu.modeselection->active_self());
  ASSERT_TRUE(tab_to_and_press(m, router, "ModeButton0"));
  EXPECT_TRUE(menu.challangeMode->active_self());
  // Esc: the back key's shortcut takes the mode page back to the mode list.
  router.action(m.w, "back", true);
  router.action(m.w, "back", false);
  m.frames(60 * 7);
  EXPECT_TRUE(menu.modeselection->active_self());
  EXPECT_FALSE(menu.challangeMode->active_self());
}

// Frames as the desktop input runs them, the router looking for a panel new in front.
void run(MenuWorld& m, UiPointerRouter& router, int n) {
  for (int i = 0; i < n; ++i) {
    m.frames(1);
    router.frame(m.w);
  }
}

std::string lit(const UiPointerRouter& router) { return router.focused() ? router.focused()->name() : std::string(); }

TEST(MenuByKeyboard, EachPanelLightsItsOwnFirstButtonAsItComesToTheFront) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.store().set_int("SetMyMode", 0);
  LevelProgression::stage1(m.store(), 2);
  LevelProgression::stage1(m.store(), 3);
  m.open_menu();
  UiPointerRouter router;
  run(m, router, 10);
  EXPECT_EQ(lit(router), "") << "nothing lit before the player touches a key";
  router.action(m.w, "ui_down", true);  // the first key only shows where the focus starts
  router.action(m.w, "ui_down", false);
  EXPECT_EQ(lit(router), "PlayButton");
  // Enter on each panel's first button leads on through the menu, each next panel lit at once.
  const struct {
    const char* then_lit;
  } steps[] = {{"SelectAircraft"}, {"ModeButton0"}, {"StartButton"}, {"LevelButton3"}};
  for (const auto& s : steps) {
    key(m, router, "ui_press");
    run(m, router, 60 * 8);  // past the loading cover
    EXPECT_EQ(lit(router), s.then_lit);
  }
}

TEST(MenuByKeyboard, AClickOpensAPanelWithNoRingAndBackLightsTheButtonThatOpenedIt) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.open_menu();
  UiPointerRouter router;
  run(m, router, 10);
  // The settings by keys, closed by Esc: the gear lights again, not home's PLAY.
  ASSERT_TRUE(tab_to_and_press(m, router, "SettingsButton"));
  run(m, router, 60 * 8);
  EXPECT_EQ(lit(router), "SoundSlider");
  key(m, router, "back");
  run(m, router, 60 * 8);
  EXPECT_EQ(lit(router), "SettingsButton");
  // A click on PLAY: the hangar comes in with no ring until a key is pressed.
  const glm::vec2 play = m.w.find("PlayButton")->get<UiRect>()->canvas_rect().center();
  router.pointer_down(m.w, 0, play);
  router.pointer_up(m.w, 0, play);
  run(m, router, 60 * 8);
  ASSERT_TRUE(MainMenuUI::instance->HeliSelection->active_self());
  EXPECT_EQ(lit(router), "");
  key(m, router, "ui_next");
  EXPECT_EQ(lit(router), "SelectAircraft");
}

}  // namespace
}  // namespace sky::test
