// The start-up chain from the boot scene to the menu, the splash's first-run work, and the
// shortcut past the timed scenes.
#include <gtest/gtest.h>

#include "engine/core/bindings.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toast.hpp"
#include "engine/ui/ui_pointer_router.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/game_setup.hpp"
#include "game/player_data/player_keys.hpp"
#include "tests/scene_flow/flow_world.hpp"

namespace sky::test {
namespace {

// One frame, 0.015625 s, is the tolerance for the timings below.
constexpr double kFrame = FlowWorld::kDt;

TEST(StartChain, EachTimedSceneHandsOverAfterItsWaitAndAReturningPlayerReachesTheMenu) {
  FlowWorld f;
  // An accepted privacy flag makes this a returning player; without it the chain would stop at the
  // splash's panel.
  keys::privacy.set(f.w.store(), 1);
  f.enter(first_scene());
  ASSERT_EQ(f.scene(), "Boot");
  struct Hop {
    const char* to;
    double seconds;
  };
  // Boot 6 s, advert start-up 6 s, splash 3 s + 2 s + 1 s + 3.5 s; a scene starts on the frame
  // after the one that built it.
  for (Hop hop : {Hop{"LoadAds", 6}, Hop{"SplashScene", 6 + kFrame}, Hop{"SelectHelicopter", 9.5 + kFrame}}) {
    const double took = f.seconds_until_scene(hop.to);
    EXPECT_NEAR(took, hop.seconds, kFrame) << hop.to;
  }
}

// The total is 21.5 s plus two starting frames, 21.53125 s. The tolerance is one frame for the
// whole chain, so small delays that pass hop by hop cannot add up unnoticed.
TEST(StartChain, BootToMenuTakesTheSumOfTheWaits) {
  FlowWorld f;
  keys::privacy.set(f.w.store(), 1);
  f.enter("Boot");
  EXPECT_NEAR(f.seconds_until_scene("SelectHelicopter"), 6 + 6 + 9.5 + 2 * kFrame, kFrame);
}

TEST(StartChain, ASplashWithNoAdvertServiceStillMovesOn) {
  FlowWorld f;
  // FlowWorld registers the scenes but installs no advert service; this makes sure none is left
  // from an earlier test. The scene timed is LoadAds, which must keep its 6 s wait regardless.
  ASSERT_EQ(AdsManager::Instance, nullptr);
  f.enter("LoadAds");
  EXPECT_NEAR(f.seconds_until_scene("SplashScene"), 6, kFrame);
}

TEST(Splash, ReturningPlayerShowsTheCaptionAtThreeSecondsAndTheMenuAtNinePointFive) {
  FlowWorld f;
  keys::privacy.set(f.w.store(), 1);
  f.enter("SplashScene");
  // The instance is taken only after enter() has built the scene.
  SplashScene& s = *SplashScene::instance;
  EXPECT_FALSE(s.privacyPanel->active_self());
  EXPECT_TRUE(s.loading->active_self());
  f.seconds(2.9);
  EXPECT_FALSE(s.textObj->active_self());
  f.seconds(0.2);
  EXPECT_TRUE(s.textObj->active_self());
  f.seconds(2.0);  // startGame at 5 s hides the caption again
  EXPECT_FALSE(s.textObj->active_self());
  // The steps above add up to 5.1 s, so adding that puts the result back on the splash's own
  // clock. In frames they are 327, or 5.109 s, and the difference stays within the tolerance.
  EXPECT_NEAR(f.seconds_until_scene("SelectHelicopter") + 5.1, 9.5, kFrame);
  EXPECT_EQ(f.services().analytics().count("game_start"), 1u);
}

TEST(Splash, FirstRunWaitsForTheAcceptanceThenLoadsTheMenuFourPointSixSecondsLater) {
  FlowWorld f;
  f.enter("SplashScene");
  SplashScene& s = *SplashScene::instance;
  EXPECT_EQ(keys::score.get(f.w.store()), SplashScene::kStartingCoins);
  EXPECT_TRUE(s.privacyPanel->active_in_hierarchy());
  EXPECT_FALSE(s.loading->active_self());
  // More than three times the 9.5 s a returning player waits, so a timer still running towards the
  // menu would show.
  f.seconds(30);
  EXPECT_EQ(f.scene(), "SplashScene") << "no menu before the privacy acceptance";
  EXPECT_EQ(f.services().analytics().count("game_start"), 1u) << "logged while the panel waits";

  // The panel, caption and flags are checked with no frame in between: the click must do all of
  // this at once, and only the move to the menu is timed.
  s.acceptButton->click();
  EXPECT_FALSE(s.privacyPanel->active_self());
  EXPECT_TRUE(s.textObj->active_self());
  EXPECT_TRUE(s.loadingScreen->active_self());
  // Accepting marks both tutorial flags as well as the privacy one.
  for (const IntKey* k : {&keys::privacy, &keys::tutDone, &keys::tutDoneSpin}) EXPECT_TRUE(k->is_set(f.w.store())) << k->name;
  EXPECT_NEAR(f.seconds_until_scene("SelectHelicopter"), 4.6, kFrame);
}

TEST(Splash, OnKeysTheFirstPressOnThePrivacyPanelLightsAcceptAndEnterAccepts) {
  FlowWorld f;
  f.enter("SplashScene");
  SplashScene& s = *SplashScene::instance;
  ASSERT_TRUE(s.privacyPanel->active_in_hierarchy());
  // The test feeds its own router with named actions, each as a press followed by a release, so no
  // real input device is involved.
  UiPointerRouter router;
  router.action(f.w, "ui_right", true);  // the link reads first, but ACCEPT is the panel's choice
  router.action(f.w, "ui_right", false);
  ASSERT_NE(router.focused(), nullptr);
  EXPECT_EQ(router.focused()->name(), "AcceptButton");
  router.action(f.w, "ui_press", true);
  router.action(f.w, "ui_press", false);
  f.frames(2);
  EXPECT_EQ(keys::privacy.get(f.w.store()), 1);
}

// A balance of zero or less is replaced, not topped up: -40 becomes 500 and not 460. A single coin
// is enough to be left alone.
TEST(Splash, StartingCoinsOnlyWhenTheBalanceIsEmptyOrBelow) {
  struct Case {
    int before;
    int after;
  };
  for (Case c : {Case{0, 500}, Case{-40, 500}, Case{1, 1}, Case{7200, 7200}}) {
    FlowWorld f;
    keys::score.set(f.w.store(), c.before);
    f.enter("SplashScene");
    EXPECT_EQ(keys::score.get(f.w.store()), c.after) << "from " << c.before;
  }
}

TEST(Splash, ADamagedPrivacyFlagAsksAgainInsteadOfHanging) {
  FlowWorld f;
  // 7 is neither unset nor the accepted value 1, so it has to count as not accepted. Accepting
  // then overwrites it with 1, and the menu must arrive within the 60 s limit, after which the
  // helper returns -1.
  keys::privacy.set(f.w.store(), 7);
  f.enter("SplashScene");
  EXPECT_TRUE(SplashScene::instance->privacyPanel->active_self());
  SplashScene::instance->privacyOk();
  EXPECT_EQ(keys::privacy.get(f.w.store()), 1);
  EXPECT_NE(f.seconds_until_scene("SelectHelicopter"), -1);
}

TEST(Splash, ThePolicyLinkOpensThePolicyPage) {
  FlowWorld f;
  f.enter("SplashScene");
  // Called by its bound name, so the test also fails if the binding is missing or misspelt.
  Bindings::global().call(*SplashScene::instance, "OpenPrivacyPolicy");
  RecordingWebOpener* web = f.services().recording_web();
  ASSERT_NE(web, nullptr);
  // An assertion, since the next line reads the first entry and needs it to exist.
  ASSERT_EQ(web->opened().size(), 1u);
  EXPECT_NE(web->opened()[0].find("privacy"), std::string::npos);
}

TEST(Splash, APolicyLinkWithNoBrowserToTakeItSaysSoOverThePrivacyPanel) {
  FlowWorld f;
  // Set before the link is used, so the attempt to open the page is refused.
  f.services().recording_web()->fail_opens = true;
  f.enter("SplashScene");
  SplashScene::instance->OpenPrivacyPolicy();
  f.w.run_frame(1.0 / 60);
  Toast* notice = f.w.find_object_of_type<Toast>(true);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->showing());
  EXPECT_EQ(notice->headline->text, "Could not open the privacy policy");
  EXPECT_TRUE(SplashScene::instance->privacyPanel->active_self()) << "the panel waits for ACCEPT as before";
}

TEST(SkipIntro, GoesFromTheSplashToTheMenuAtOnceForAReturningPlayer) {
  FlowWorld f;
  keys::privacy.set(f.w.store(), 1);
  // This call does more than name the scene: it is the only thing here that asks for the shortcut,
  // since FlowWorld's constructor clears skipIntro. It must therefore come after the world is made
  // and before the splash is entered.
  ASSERT_EQ(first_scene(true), "SplashScene");
  f.enter("SplashScene");  // the splash leaves in its first frame
  EXPECT_EQ(f.scene(), "SelectHelicopter");
  EXPECT_EQ(f.services().analytics().count("game_start"), 1u);
}

TEST(SkipIntro, StillAsksAFirstRunForThePrivacyAcceptanceAndGivesTheCoins) {
  FlowWorld f;
  f.enter(first_scene(true));
  // Longer than the full 9.5 s splash, so neither the shortcut nor the ordinary timeline gets past
  // the panel.
  f.seconds(10);
  EXPECT_EQ(f.scene(), "SplashScene");
  EXPECT_EQ(keys::score.get(f.w.store()), 500);
  SplashScene::instance->acceptButton->click();
  // With the shortcut on, a single frame replaces the 4.6 s that normally follow the acceptance.
  f.frames(1);
  EXPECT_EQ(f.scene(), "SelectHelicopter");
  EXPECT_TRUE(keys::tutDone.is_set(f.w.store()));
}

TEST(Splash, TheFirstRunPanelHidesTheSplashRunningBeneathIt) {
  // The captions and the jet keep running under the privacy panel; at a short window a caption
  // sits right behind the buttons, so nothing of them may show through.
  FlowWorld f;
  f.enter("SplashScene");
  GameObject* panel = SplashScene::instance->privacyPanel;
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->active_self());
  // Stretching makes the panel cover its whole parent whatever the window's shape, and full alpha
  // on both the panel and its box keeps what moves behind from showing through.
  EXPECT_TRUE(panel->get<UiRect>()->stretch);
  EXPECT_EQ(panel->get<Image>()->color.a, 1.0f);
  EXPECT_EQ(panel->find_descendant("PrivacyBox")->get<Image>()->color.a, 1.0f);
}

}  // namespace
}  // namespace sky::test
