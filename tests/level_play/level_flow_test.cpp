// The level flow on the real gameplay scene: the first outcome wins, pauses hold the panels,
// the pause-menu adverts follow their remote switches, and leaving keeps what was won.
#include <gtest/gtest.h>

#include "engine/render/render_collector.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/aircraft/damage_manager.hpp"
#include "game/level_play/game_manager.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/scenes/touch_control_looks.hpp"
#include "game/services/ads_manager.hpp"
#include "tests/level_play/gameplay_world.hpp"

namespace sky::test {
namespace {

class LevelFlow : public ::testing::Test {
 protected:
  GameplayWorld g;
};

// Reaching the quota starts a completion that comes about three seconds later. A crash after it
// still sets isOver, so that flag alone does not mean the level was lost. The five seconds that
// follow outlast the two-second delay of a game over, which would have shown its panel by then.
TEST_F(LevelFlow, AGameOverDuringTheSecondsBeforeTheWinPanelChangesNothing) {
  g.prepare(3);
  g.start();
  g.seconds(4);
  g.kill(g.level().quota());
  g.seconds(3.1);  // LevelComplete has run; its panel is up
  ASSERT_TRUE(g.flow().isCompleted);
  g.flow().GameOver();  // the aircraft crashes during the 2 s before the events
  EXPECT_TRUE(g.flow().isOver);
  g.seconds(5);
  EXPECT_TRUE(g.flow().pnLevelComplete->active_self());
  EXPECT_FALSE(g.flow().pnGameOver->active_self());
  EXPECT_EQ(g.events("level_complete_3"), 1u);
  EXPECT_EQ(g.events("level_failed_3"), 0u);
}

// GameOver called directly does not stop the kill count from starting a completion, so isCompleted
// ends up true on a lost level and must not be read as a win. What proves the loss is the store:
// the level's own key stays 0 and levelUnlock stays at its default.
TEST_F(LevelFlow, ALostLevelCannotBeWonAndASecondGameOverStartsNoSecondPanel) {
  g.prepare(3);
  g.start();
  g.seconds(4);
  g.flow().GameOver();
  g.flow().GameOver();
  g.kill(g.level().quota());
  g.seconds(8);
  EXPECT_TRUE(g.flow().isCompleted);  // the call was made, and did nothing
  EXPECT_TRUE(g.flow().pnGameOver->active_self());
  EXPECT_FALSE(g.flow().pnLevelComplete->active_self());
  EXPECT_EQ(g.events("level_failed_3"), 1u);
  EXPECT_EQ(g.events(AnalyticsService::kEventLevelEnd), 1u);
  EXPECT_EQ(g.events("level_complete_3"), 0u);
  EXPECT_EQ(g.w.store().get_int("3"), 0);
  EXPECT_EQ(g.w.store().get_int("levelUnlock", 1), 1);
}

// Unlike a direct call to GameOver, the loss of the aircraft also sets isComp, and with that set
// the quota no longer starts a completion at all. The damage is far beyond any sensible health, so
// one blow is enough.
TEST_F(LevelFlow, ThePlayersAircraftDestroyedSettlesTheLevelAsLost) {
  g.prepare(2);
  g.start();
  g.seconds(4);
  GameObject* player = g.level().Player.get();
  ASSERT_NE(player, nullptr);
  auto* damage = player->get<DamageManager>();
  ASSERT_NE(damage, nullptr);
  damage->ApplyDamage(1000000, nullptr, false);
  g.frames(2);
  EXPECT_TRUE(g.level().isComp);
  EXPECT_TRUE(g.flow().isOver);
  // With the outcome settled, reaching the quota starts no completion.
  g.kill(g.level().quota());
  g.seconds(6);
  EXPECT_FALSE(g.flow().isCompleted);
  EXPECT_TRUE(g.flow().pnGameOver->active_self());
  EXPECT_EQ(g.events("level_failed_2"), 1u);
}

// The delay counts game time. One second passes before the pause, the five paused seconds add
// nothing, and 0.9 s more makes 1.9, still short of two. The last 0.2 s brings it to 2.1 and the
// panel appears.
TEST_F(LevelFlow, APauseDuringTheTwoSecondsBeforeAPanelDelaysItByThePause) {
  g.prepare(3);
  g.start();
  g.seconds(4);
  g.flow().GameOver();
  g.seconds(1);
  g.flow().btn_pause();
  EXPECT_EQ(g.w.time().time_scale(), 0.0f);
  g.seconds(5);
  EXPECT_FALSE(g.flow().pnGameOver->active_self());
  g.flow().btn_resume();
  g.seconds(0.9);
  EXPECT_FALSE(g.flow().pnGameOver->active_self());
  g.seconds(0.2);
  EXPECT_TRUE(g.flow().pnGameOver->active_self());
}

// The event name carries the level number. PauseButton_clicked is a separate entry that must not
// log the pause a second time.
TEST_F(LevelFlow, PauseShowsThePausePanelAndLogsThePauseEvent) {
  g.prepare(6);
  g.start();
  g.flow().btn_pause();
  EXPECT_TRUE(g.flow().pnPause->active_self());
  EXPECT_FALSE(g.flow().pnGamePlay->active_self());
  EXPECT_FALSE(g.flow().pnTouchControls->active_self());
  EXPECT_EQ(g.events("level_no6_pause"), 1u);
  g.flow().PauseButton_clicked();
  EXPECT_EQ(g.events("level_no6_pause"), 1u);
}

// The touch controls stay on screen under a result panel (only the HUD goes), but so far back
// that they no longer read as live: how much of the stick still shows through what is drawn
// over it.
TEST_F(LevelFlow, TheTouchControlsFadeFarBackUnderEitherResultPanel) {
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won ? "level complete" : "level failed");
    // Each result gets a world of its own. Building it binds Preferences to its store and
    // destroying it leaves them unbound, so the fixture's own world is not used in this test.
    GameplayWorld fresh;
    fresh.prepare(3);
    fresh.start();
    fresh.seconds(4);
    if (won) fresh.kill(fresh.level().quota());
    else fresh.flow().GameOver();
    // Long enough for either path: about three seconds from the quota to the completion, or two
    // from the game over to its panel.
    fresh.seconds(6);
    ASSERT_TRUE((won ? fresh.flow().pnLevelComplete : fresh.flow().pnGameOver)->active_self());

    RenderList frame;
    RenderCollector::collect(fresh.w, 1280, 720, frame);
    const glm::vec2 stick_size = touch_control_looks::kStick.size;
    // The stick is recognised by its size alone, to within half a pixel, and the first match is
    // taken. Another control of the same size drawn earlier would be picked in its place.
    const auto stick = std::find_if(frame.ui.begin(), frame.ui.end(), [&](const UiDraw& d) {
      return std::abs(d.size.x - stick_size.x) < 0.5f && std::abs(d.size.y - stick_size.y) < 0.5f;
    });
    ASSERT_NE(stick, frame.ui.end()) << "the stick is still drawn";
    // Later entries are drawn over earlier ones, so the walk starts just after the stick. Each
    // cover lets through 1 minus its alpha, and the shares multiply: two covers of 0.5 leave 0.25,
    // which is still within the limit.
    float shows = 1;
    for (auto d = std::next(stick); d != frame.ui.end(); ++d) {
      // Plain rectangles that contain the whole stick count as covers. Text and sprites are left
      // out, since they may have gaps that let it show.
      const bool covers = d->kind != UiKind::Text && !d->sprite && d->position.x <= stick->position.x &&
                          d->position.y <= stick->position.y &&
                          d->position.x + d->size.x >= stick->position.x + stick->size.x &&
                          d->position.y + d->size.y >= stick->position.y + stick->size.y;
      if (covers) shows *= 1 - d->colour.a;
    }
    EXPECT_LE(shows, 0.25f);
  }
}

struct AdvertCase {
  const char* name;
  // The names do not match the buttons one to one: pause_switch governs the advert on the way
  // home, and resume_switch the one on resuming.
  bool pause_switch, resume_switch;
  bool advert_on_resume, advert_on_home;
};

class PauseAdverts : public ::testing::TestWithParam<AdvertCase> {
 protected:
  GameplayWorld g;
};

// The switches are set after the scene has started, so they must be read when a button is pressed,
// not once at load.
TEST_P(PauseAdverts, ResumeAndHomeShowAnAdvertOnlyWhileTheirSwitchIsOn) {
  const AdvertCase& c = GetParam();
  g.prepare(3);
  g.start();
  AdsManager* ads = AdsManager::Instance;
  ASSERT_NE(ads, nullptr);
  g.remote.values[RemoteConfig::kPauseInterAdKey] = c.pause_switch;
  g.remote.values[RemoteConfig::kResumeInterAdKey] = c.resume_switch;

  g.flow().btn_pause();
  g.flow().btn_resume();
  EXPECT_EQ(ads->interstitialsShown, c.advert_on_resume ? 1 : 0);
  EXPECT_EQ(g.w.time().time_scale(), 1.0f);  // the advert never pauses the game
  // Waits until the first advert has run its time, so that it cannot stand in the way of the one
  // for going home.
  g.seconds(ads->interstitialSeconds + 0.5);

  g.flow().btn_pause();
  g.flow().btn_MainMenu_PauseHome();
  // The home advert shows at once, before the half second after which the menu loads.
  EXPECT_EQ(ads->interstitialsShown, (c.advert_on_resume ? 1 : 0) + (c.advert_on_home ? 1 : 0));
  EXPECT_TRUE(g.level().isComp);
}

// All four combinations are run, which shows that neither switch affects the other's advert.
INSTANTIATE_TEST_SUITE_P(Switches, PauseAdverts,
                         ::testing::Values(AdvertCase{"BothOff", false, false, false, false},
                                           AdvertCase{"ResumeOnly", false, true, true, false},
                                           AdvertCase{"HomeOnly", true, false, false, true},
                                           AdvertCase{"BothOn", true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelFlow, TheNextButtonPaysFiveHundredTimesTheLevelOnceAndStartsTheNextLevel) {
  g.prepare(3);
  g.w.store().set_int("score", 40);
  g.start();
  g.seconds(3);
  g.kill(g.level().quota());
  g.seconds(3.2);
  ASSERT_TRUE(g.flow().pnLevelComplete->active_self());
  EXPECT_EQ(g.flow().ShowScore->text, "1500");
  Button* next = g.flow().nextButton->get<Button>();
  ASSERT_TRUE(next->click());
  next->click();  // a second tap must neither pay twice nor skip a level
  // Nor may the bonus advert start now: the level is left before it ends, and its bonus with it.
  EXPECT_FALSE(g.flow().claim->click());
  g.seconds(2.9);
  EXPECT_EQ(g.w.store().get_int("level"), 3);
  g.seconds(0.2);
  EXPECT_EQ(g.w.store().get_int("level"), 4);
  // The award was still counting down when the scene was left: it is paid, once.
  EXPECT_EQ(g.w.store().get_int("score"), 1540);
  g.frames(2);
  EXPECT_EQ(g.level().curLevel, 4);
  EXPECT_EQ(g.level().jetno, 2);  // level 4 flies aircraft 2
  EXPECT_EQ(g.w.store().get_int("currentPlayer"), 2);
}

// The award is paid four seconds after it starts, between the checks at 3.9 and 4.1 s, even though
// the time scale is zero. This differs from the result panels, whose delay stops during a pause.
TEST_F(LevelFlow, TheCoinAwardRunsOnInRealTimeDuringAPause) {
  g.prepare(5);
  g.start();
  g.w.store().set_int("score", 0);
  g.flow().coinAddWithAnimation(250);
  EXPECT_TRUE(g.flow().coinAttraction->active_self());
  g.flow().btn_pause();
  g.seconds(3.9);
  EXPECT_EQ(g.w.store().get_int("score"), 0);
  g.seconds(0.2);
  EXPECT_EQ(g.w.store().get_int("score"), 250);
  EXPECT_FALSE(g.flow().coinAttraction->active_self());
  EXPECT_EQ(g.flow().pending_award(), 0);
}

// The award is worked out from the level played, 500 * 24 = 12000; the stored 11 would have given
// 5500. The events sent two seconds later use the stored number, so they report level 11, and
// btn_Next counts on from it to 12. The mode they report is the stored mission, 3, not the "mode"
// value of 16 that prepare writes.
TEST_F(LevelFlow, WinningTheLastLevelStoresElevenAndReportsIt) {
  g.prepare(24);
  g.w.store().set_int("levelUnlock", 24);
  g.w.store().set_int("mission", 3);
  g.start();
  g.seconds(3);
  g.kill(g.level().quota());
  g.seconds(3.2);
  EXPECT_TRUE(g.flow().pnLevelComplete->active_self());
  EXPECT_TRUE(g.flow().nextButton->active_in_hierarchy());
  EXPECT_EQ(g.w.store().get_int("level"), 11);
  EXPECT_EQ(g.flow().ShowScore->text, "12000");
  g.seconds(2.1);
  const auto* up = g.services.analytics().find(AnalyticsService::kEventLevelUp);
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->params[0], AnalyticsParam(AnalyticsService::kParameterLevel, "11"));
  EXPECT_EQ(up->params[1], AnalyticsParam("mode", "3"));
  EXPECT_EQ(g.events("game_complete"), 0u);
  EXPECT_EQ(g.events("level_complete_11"), 1u);
  g.flow().btn_Next();
  g.seconds(3.1);
  EXPECT_EQ(g.w.store().get_int("level"), 12);
}

TEST_F(LevelFlow, KillsPastTheQuotaStartNoSecondCompletion) {
  g.prepare(1);
  g.start();
  g.seconds(3);
  g.kill(g.level().quota() + 2);
  EXPECT_EQ(g.level().enemyCounter->text, "0");  // none left to kill, never below
  g.seconds(3.2);
  g.kill(1);
  g.seconds(6);
  EXPECT_EQ(g.events("level_complete_1"), 1u);
  EXPECT_EQ(g.w.store().get_int("completeTutDone"), 1);
}

// The level is settled inside the call, before a frame has run, and answering the pause afterwards
// must not open it again.
TEST_F(LevelFlow, LeavingForTheMenuSettlesTheLevelFirst) {
  g.prepare(7);
  g.start();
  g.flow().btn_MainMenu();
  EXPECT_TRUE(g.level().isComp);
  g.flow().pause_reply();
  EXPECT_TRUE(g.level().isComp);
}

// The reward-vehicle button: nothing stores "LastRewardedCar", and with its default 0 there is
// no record to pick; the aircraft in use stays and the result still shows.
TEST_F(LevelFlow, TheRewardVehicleButtonWithNoStoredVehicleKeepsTheAircraftAndShowsTheResult) {
  g.prepare(6, 3);
  g.start();
  RewardCars car;
  car.Carindex = 5;
  g.flow().CarsOnLevelReward = {car};
  g.flow().DriveRewardCarButton();
  EXPECT_FALSE(g.flow().CollectVehicleRewardButton->interactable);
  g.seconds(0.6);
  EXPECT_EQ(g.w.store().get_int("currentPlayer"), 3);
  EXPECT_TRUE(g.flow().pnLevelComplete->active_self());

  g.w.store().set_int("LastRewardedCar", 1);
  g.flow().DriveRewardCarButton();
  EXPECT_EQ(g.w.store().get_int("currentPlayer"), 5);
}

// GiveCoin adds a fixed 1000, whereas GiveBullets adds the amount passed in. The manager keeps its
// own bullet count beside the stored one, and the two must agree after the gift.
TEST_F(LevelFlow, GiveCoinAndGiveBulletsAddToTheStock) {
  g.prepare(2);
  g.w.store().set_int("score", 10);
  g.w.store().set_int("Bullets", 30);
  g.start();
  g.flow().GiveCoin();
  g.flow().GiveBullets(500);
  EXPECT_EQ(g.w.store().get_int("score"), 1010);
  EXPECT_EQ(g.w.store().get_int("Bullets"), 530);
  EXPECT_EQ(g.flow().Bullets, 530);
}

}  // namespace
}  // namespace sky::test
