// The gameplay scene by keys alone: in flight the keys steer and fire and no button takes a
// focus; Esc opens the pause panel, whose first opening brings the briefing, and goes back one
// panel at a time (briefing, shop) before it resumes; the result panels take the focus.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/text.hpp"
#include "engine/ui/toast.hpp"
#include "engine/ui/ui_pointer_router.hpp"
#include "game/level_play/game_manager.hpp"
#include "tests/level_play/gameplay_world.hpp"

namespace sky::test {
namespace {

struct Keys {
  GameplayWorld& g;
  UiPointerRouter router;
  // A frame as the desktop input runs it: the router looks for a panel new in front.
  void frame() {
    g.frames(1);
    router.frame(g.w);
  }
  // Esc sends both of its actions, as the desktop input does.
  void esc() {
    for (const char* a : {"back", "pause"}) router.action(g.w, a, true);
    for (const char* a : {"back", "pause"}) router.action(g.w, a, false);
    frame();
  }
  void key(const char* a) {
    router.action(g.w, a, true);
    router.action(g.w, a, false);
    frame();
  }
  std::vector<std::string> reachable() {
    std::vector<std::string> out;
    for (GameObject* o : UiPointerRouter::focus_candidates(g.w)) out.push_back(o->name());
    return out;
  }
  bool can_reach(const std::string& name) {
    const auto all = reachable();
    return std::find(all.begin(), all.end(), name) != all.end();
  }
  // Tab to the button, then Enter.
  bool press(const std::string& name) {
    for (int i = 0; i < 30; ++i) {
      key("ui_next");
      if (router.focused() && router.focused()->name() == name) {
        key("ui_press");
        return true;
      }
    }
    return false;
  }
};

TEST(GameplayByKeys, EscPausesBackStepsThroughBriefingAndShopThenResumes) {
  GameplayWorld g;
  g.prepare(3);
  g.start();
  g.seconds(3.6);
  GameManager& gm = g.flow();
  Keys k{g, {}};
  EXPECT_TRUE(k.reachable().empty());  // flying: arrows steer, Enter fires

  k.esc();
  ASSERT_TRUE(gm.pnPause->active_self());
  GameObject* briefing = gm.pnPause->find_descendant("Briefing");
  ASSERT_TRUE(briefing && briefing->active_self());  // the first pause opens the briefing
  EXPECT_EQ(k.reachable(), std::vector<std::string>{"BriefingClose"});
  auto lit = [&] { return k.router.focused() ? k.router.focused()->name() : std::string(); };
  EXPECT_EQ(lit(), "BriefingClose");  // lit as it opens, before any further key
  k.key("ui_press");  // the briefing holds the keys: Enter is its OK, and RESUME lights up
  EXPECT_FALSE(briefing->active_self());
  EXPECT_EQ(lit(), "ResumeButton");

  ASSERT_TRUE(k.press("BriefingOpen"));
  EXPECT_EQ(lit(), "BriefingClose");
  k.esc();  // closes the briefing only: the pause buttons are up and reachable
  EXPECT_FALSE(briefing->active_self());
  EXPECT_TRUE(gm.pnPause->active_self());
  EXPECT_EQ(g.w.time().time_scale(), 0.0);
  EXPECT_EQ(lit(), "ResumeButton");

  ASSERT_TRUE(k.press("AmmoShopOpen"));
  GameObject* shop = g.w.find("AmmoShop");
  ASSERT_TRUE(shop && shop->active_self());
  EXPECT_TRUE(k.can_reach("AmmoShopClose"));
  EXPECT_FALSE(k.can_reach("ResumeButton"));
  k.esc();  // back to the pause buttons, still paused
  EXPECT_FALSE(shop->active_self());
  EXPECT_TRUE(gm.pnPause->active_self());
  EXPECT_EQ(lit(), "ResumeButton");

  k.esc();  // resumes
  EXPECT_FALSE(gm.pnPause->active_self());
  EXPECT_EQ(g.w.time().time_scale(), 1.0);
  EXPECT_TRUE(k.reachable().empty());
  EXPECT_EQ(lit(), "");

  // The pad: Start pauses, B (back alone) resumes.
  k.key("pause");
  ASSERT_TRUE(gm.pnPause->active_self());
  k.key("back");
  EXPECT_FALSE(gm.pnPause->active_self());
  EXPECT_EQ(g.w.time().time_scale(), 1.0);
}

TEST(GameplayByKeys, PauseAndCameraKeysSayWhyTheyAreOffOnTheLessonFlight) {
  GameplayWorld g;
  g.prepare(1);
  g.w.store().set_int("levelNo1Tut", 0);
  g.start();
  g.seconds(3.6);
  GameManager& gm = g.flow();
  Keys k{g, {}};
  for (const char* action : {"esc", "camera"}) {
    SCOPED_TRACE(action);
    g.seconds(3);  // the previous notice has run out
    if (std::string(action) == "esc") k.esc();
    else k.key(action);
    EXPECT_FALSE(gm.pnPause->active_self());
    auto* notice = dynamic_cast<Toast*>(g.w.find_behaviour("Toast"));
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->showing());
    EXPECT_EQ(notice->headline->text, "Not during the lesson flight");
  }
}

TEST(GameplayByKeys, TheResultPanelsTakeTheFocus) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    GameplayWorld g;
    g.prepare(3);
    g.start();
    g.seconds(3.6);
    Keys k{g, {}};
    k.router.action(g.w, "ui_press", true);  // fire held into the end of the level
    if (won) g.flow().LevelComplete();
    else g.flow().GameOver();
    for (int i = 0; i < 60 * 4; ++i) k.frame();
    const char* first = won ? "NextButton" : "ReplayFailButton";
    EXPECT_TRUE(k.can_reach(first));
    EXPECT_TRUE(k.can_reach(won ? "LevelsButton" : "GameOverLevelsButton"));
    k.router.action(g.w, "ui_press", false);
    k.frame();
    GameObject* panel = won ? g.flow().pnLevelComplete.get() : g.flow().pnGameOver.get();
    EXPECT_TRUE(panel->active_self());
    EXPECT_EQ(k.router.focused(), nullptr) << "nothing lights by itself under a held key";
    k.key("ui_up");  // the first key lights the way on, whatever its direction
    ASSERT_TRUE(k.router.focused());
    EXPECT_EQ(k.router.focused()->name(), first);
  }
}

}  // namespace
}  // namespace sky::test
