// Every refusal on the menu's screens says why: a purchase without the coins for it, a closed
// level or mode pressed, a link that would not open. The notice is the scene's own, over the
// panel the player is on.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toast.hpp"
#include "game/front_end/jets_locking_unlocking.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/mode_selection.hpp"
#include "game/front_end/my_levels_selection.hpp"
#include "game/level_play/lock_reason.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/rewards/lottery.hpp"
#include "game/scene_flow/level_picker.hpp"
#include "tests/front_end/menu_world.hpp"

namespace sky::test {
namespace {

Toast& notice(MenuWorld& m) {
  Toast* t = m.w.find_object_of_type<Toast>(true);
  EXPECT_NE(t, nullptr) << "the scene has its notice";
  return *t;
}
// Empty while no notice is showing, so a test can compare with "" to mean no notice, and text left
// over from an earlier one is not read.
std::string headline(MenuWorld& m) { return notice(m).showing() ? notice(m).headline->text : ""; }
std::string detail(MenuWorld& m) { return notice(m).showing() ? notice(m).detail->text : ""; }
void expect_notice(MenuWorld& m, const std::string& headline_text, const std::string& detail_text) {
  EXPECT_EQ(headline(m), headline_text);
  EXPECT_EQ(detail(m), detail_text);
}

// Keys a test needs at the start must be set before this call. avatar1 marks the pilot as created;
// without it the creation panel would open over the menu.
void open_menu(MenuWorld& m) {
  m.store().set_int("avatar1", 1);
  m.open_menu();
}

// The price has to be exceeded, not just met: 3000 coins are refused for a jet of 3000, and 3001
// buy it and leave 1.
TEST(RefusalNotice, BuyWithoutMoreCoinsThanThePriceSaysSoAndBuysNothing) {
  struct Case {
    int coins;
    bool bought;
  };
  for (const Case c : {Case{2999, false}, Case{3000, false}, Case{3001, true}}) {
    MenuWorld m;
    m.store().set_int("score", c.coins);
    open_menu(m);
    MainMenuUI::instance->PLayMode();
    m.frames(1);
    auto& j = m.get<jetsLockingUnlocking>("jetsLockingUnlocking");
    j.nextJet();  // the Kestrel, 3000 coins
    ASSERT_EQ(j.price[1], 3000);
    // The click must succeed in the refused cases too: the button stays pressable with too few
    // coins, because the press is what brings up the explanation.
    ASSERT_TRUE(j.unlockButtons[0]->get<Button>()->click());
    SCOPED_TRACE(std::to_string(c.coins) + " coins");
    EXPECT_EQ(m.store().get_int("jet1"), c.bought ? 1 : 0);
    EXPECT_EQ(keys::score.get(m.store()), c.bought ? 1 : c.coins);
    if (c.bought) {
      EXPECT_EQ(headline(m), "");
    } else {
      expect_notice(m, "Not enough coins",
                    "The Kestrel needs more than 3000 coins (you have " + std::to_string(c.coins) +
                        "). Press + by your coins for free coins.");
    }
  }
}

// 999 is one coin short of the stake of 1000. The refusal shows both the lottery's own panel and
// the notice, and takes no coins.
TEST(RefusalNotice, TheLotteryStakeWithTooFewCoinsSaysSoBesideItsOwnPanel) {
  MenuWorld m;
  m.store().set_int("score", 999);
  open_menu(m);
  auto& lot = m.get<lottery>("lottery");
  lot.game_object().set_active(true);
  m.frames(1);
  lot.StartLottery();
  EXPECT_TRUE(lot.notenoughcoinspanel->active_self());
  EXPECT_EQ(keys::score.get(m.store()), 999);
  expect_notice(m, "Not enough coins", "A play needs 1000 coins (you have 999). Watch a video below for 1000 coins.");
}

TEST(RefusalNotice, ACoinShopStepNotReachedNamesTheStepToTakeFirst) {
  MenuWorld m;
  // With the 1000 step already collected, the next one is 1500. Pressing the far 10000 step must
  // name 1500, the step the player can take now.
  m.store().set_int("rewardedShop1000", 1);
  open_menu(m);
  ASSERT_TRUE(m.w.find("CoinShopButton")->get<Button>()->click());
  m.frames(1);
  GameObject* locked = m.w.find("Ladder10000Locked");
  ASSERT_TRUE(locked && locked->active_in_hierarchy());
  ASSERT_TRUE(locked->get<Button>()->click());
  expect_notice(m, "Not open yet", "Collect the 1500 coins step first: the steps open one after another.");
}

TEST(RefusalNotice, AClosedLevelsLockSaysWhatOpensItAndStartsNothing) {
  MenuWorld m;
  m.store().set_int("2", 1);
  open_menu(m);
  MainMenuUI::instance->Levelselection->set_active(true);
  m.frames(1);
  auto& list = m.get<myLevelsSelection>("myLevelsSelection");
  struct Case {
    int button;  // 0-based
    const char* headline;
    const char* detail;
  };
  // Level 1 is open from the start and key "2" opens level 2. For level 3 a single win is enough;
  // for level 6, levels 3, 4, 5 and 6 are still closed, which makes 4 wins.
  const Case cases[] = {
      {2, "Level 3 is locked", "Win any PACIFIC WAR level to open it, or press UNLOCK"},
      {5, "Level 6 is locked", "Win 4 more PACIFIC WAR levels to open it"},
  };
  for (const Case& c : cases) {
    // The lock is found by its place as the second child of the level button, so adding a child
    // before it breaks this lookup.
    GameObject* lock = list.levels[c.button]->children()[1];
    ASSERT_TRUE(lock->active_in_hierarchy());
    // The level's own button is off while the lock on it still takes the click, which is how a
    // closed level can answer a press.
    EXPECT_FALSE(list.levels[c.button]->get<Button>()->interactable);
    ASSERT_TRUE(lock->get<Button>()->click());
    expect_notice(m, c.headline, c.detail);
  }
  // Ten frames give a wrongly started scene load time to show; the scene must still be the menu
  // and "level" must be unset or 1.
  m.frames(10);
  EXPECT_EQ(m.w.scenes().active_scene(), "SelectHelicopter");
  EXPECT_EQ(m.store().get_int("level", 1), 1);
}

// A closed mode is not turned away at its card: its page opens with the advert unlock button, and
// the notice comes up as well.
TEST(RefusalNotice, AClosedModesCardOpensItsPageAndSaysWhichWinOpensIt) {
  MenuWorld m;
  open_menu(m);
  MainMenuUI::instance->modeselection->set_active(true);
  m.frames(1);
  m.w.find("ModeButton0")->get<Button>()->click();
  EXPECT_EQ(headline(m), "") << "an open mode has nothing to explain";
  MainMenuUI::instance->modeselection->set_active(true);
  m.w.find("ModeButton1")->get<Button>()->click();
  EXPECT_TRUE(modeSelection::instance->unlockWithAdsBtn->active_self()) << "the page opens as always";
  expect_notice(m, "AIR COMBAT is locked", "Win level 5 of PACIFIC WAR to open it, or watch a video");
}

TEST(RefusalNotice, ALinkThatDoesNotOpenSaysSoWithItsAddress) {
  MenuWorld m;
  m.services.recording_web()->fail_opens = true;  // a desktop with no browser
  open_menu(m);
  MainMenuUI::instance->privacy_button();
  m.frames(2);
  expect_notice(m, "Could not open the privacy policy", "No browser answered. The address: " + MainMenuUI::instance->privacyLink);
  m.services.recording_web()->fail_opens = false;
  // 200 frames are a little over 3 seconds, time for the first notice to go away, so an empty
  // headline below speaks for the second link.
  m.frames(200);
  MainMenuUI::instance->btn_rate_Now();
  m.frames(2);
  EXPECT_EQ(headline(m), "") << "an address that opens needs no word";
}

// The number of wins is the count of closed levels up to and including the one asked for, within
// its mode. If the mode itself is closed, the reason names the win that opens the mode instead.
// Open levels and numbers outside 1 to 24 give an empty reason.
TEST(LockReason, SaysWhatOpensEachClosedLevelAndModeByTheProgressionsRule) {
  struct Case {
    std::vector<std::pair<std::string, int>> keys;
    int level;
    const char* reason;
  };
  // Worked through: level 8 with no keys has 2 to 8 closed, so 7 wins. With "2" and "4" set, level
  // 5 has 3 and 5 closed, so 2 wins. With "mode1" set, level 9 is open and level 11 has 10 and 11
  // closed, again 2.
  const Case cases[] = {
      {{}, 1, ""},
      {{}, 2, "Win any PACIFIC WAR level to open it"},
      {{}, 8, "Win 7 more PACIFIC WAR levels to open it"},
      {{{"2", 1}, {"3", 1}}, 5, "Win 2 more PACIFIC WAR levels to open it"},
      // A hole (an advert opened a later level): each win fills the first closed one.
      {{{"2", 1}, {"4", 1}}, 5, "Win 2 more PACIFIC WAR levels to open it"},
      {{}, 9, "Win level 5 of PACIFIC WAR to open it"},
      {{}, 20, "Win level 6 of AIR COMBAT to open it"},
      {{{"mode1", 1}}, 9, ""},
      {{{"mode1", 1}}, 11, "Win 2 more AIR COMBAT levels to open it"},
      {{{"mode1", 1}, {"mode2", 1}, {"18", 1}}, 18, ""},
      {{}, 0, ""},
      {{}, 25, ""},
  };
  for (const Case& c : cases) {
    // A new store for each case, so keys set by one do not open levels in the next.
    PreferenceStore s;
    for (const auto& [k, v] : c.keys) s.set_int(k, v);
    EXPECT_EQ(LockReason::level(s, c.level), c.reason) << "level " << c.level;
  }
}

// The first level of a mode counts as open even while the mode is closed: with "10" set the second
// card reads 2 / 8 for levels 9 and 10, and the untouched third reads 1 / 8.
TEST(ModeCards, TheirLevelCountsFollowProgressWhileTheListIsUp) {
  MenuWorld m;
  open_menu(m);
  MainMenuUI::instance->modeselection->set_active(true);
  m.frames(1);
  auto& sel = *modeSelection::instance;
  ASSERT_EQ(sel.cardProgress.size(), 3u);
  EXPECT_EQ(sel.cardProgress[0]->text, "LEVELS 1 / 8");
  // A reward opens two levels of the first mode and one of the second while the list is up.
  m.store().set_int("2", 1);
  m.store().set_int("3", 1);
  m.store().set_int("10", 1);
  // The cards are recounted while the list stays up; one frame is enough, with no need to close
  // and reopen it.
  m.frames(1);
  EXPECT_EQ(sel.cardProgress[0]->text, "LEVELS 3 / 8");
  EXPECT_EQ(sel.cardProgress[1]->text, "LEVELS 2 / 8");
  EXPECT_EQ(sel.cardProgress[2]->text, "LEVELS 1 / 8");
}

TEST(AllLevels, ClosedLevelsCarryALockThatSaysWhatOpensThem) {
  MenuWorld m;
  m.store().set_int("2", 1);
  m.w.scenes().load("LevelSelection");
  m.frames(2);
  auto& picker = m.get<LevelPicker>("LevelPicker");
  ASSERT_EQ(picker.lockMarks.size(), 24u);
  // Levels count from 1 and the picker's lists from 0, so level n is found at n - 1. A level's
  // lock and its button must always disagree: one shown, the other off.
  for (int level = 1; level <= 24; ++level) {
    const bool open = level <= 2;
    EXPECT_EQ(picker.lockMarks[level - 1]->active_self(), !open) << "level " << level;
    EXPECT_EQ(picker.levelButtons[level - 1]->interactable, open) << "level " << level;
  }
  EXPECT_FALSE(picker.modeLocks[0]->active_self());
  EXPECT_TRUE(picker.modeLocks[1]->active_self());
  EXPECT_EQ(picker.modeReasons[1]->text, "Win level 5 of PACIFIC WAR to open it");
  ASSERT_TRUE(picker.lockMarks[2]->get<Button>()->click());
  EXPECT_EQ(headline(m), "Level 3 is locked");
  EXPECT_EQ(detail(m), "Win any PACIFIC WAR level to open it") << "no UNLOCK button on this screen";
  // Index 8 is level 9, the first of the second mode. As that mode is closed, the notice names the
  // mode and not the level.
  ASSERT_TRUE(picker.lockMarks[8]->get<Button>()->click());
  EXPECT_EQ(headline(m), "AIR COMBAT is locked");
  EXPECT_EQ(m.w.scenes().active_scene(), "LevelSelection");
}

}  // namespace
}  // namespace sky::test
