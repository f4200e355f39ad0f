// Every refusal on the menu's screens says why: a purchase without the coins for it. The notice
// is the scene's own, over the panel the player is on.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toast.hpp"
#include "game/front_end/jets_locking_unlocking.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/rewards/lottery.hpp"
#include "tests/front_end/menu_world.hpp"

namespace sky::test {
namespace {

Toast& notice(MenuWorld& m) {
  Toast* t = m.w.find_object_of_type<Toast>(true);
  EXPECT_NE(t, nullptr) << "the scene has its notice";
  return *t;
}
std::string headline(MenuWorld& m) { return notice(m).showing() ? notice(m).headline->text : ""; }
std::string detail(MenuWorld& m) { return notice(m).showing() ? notice(m).detail->text : ""; }

void open_menu(MenuWorld& m) {
  m.store().set_int("avatar1", 1);
  m.open_menu();
}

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
    ASSERT_TRUE(j.unlockButtons[0]->get<Button>()->click());
    SCOPED_TRACE(std::to_string(c.coins) + " coins");
    EXPECT_EQ(m.store().get_int("jet1"), c.bought ? 1 : 0);
    EXPECT_EQ(keys::score.get(m.store()), c.bought ? 1 : c.coins);
    if (c.bought) {
      EXPECT_EQ(headline(m), "");
    } else {
      EXPECT_EQ(headline(m), "Not enough coins");
      EXPECT_EQ(detail(m), "The Kestrel needs more than 3000 coins (you have " + std::to_string(c.coins) +
                               "). Press + by your coins for free coins.");
    }
  }
}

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
  EXPECT_EQ(headline(m), "Not enough coins");
  EXPECT_EQ(detail(m), "A play needs 1000 coins (you have 999). Watch a video below for 1000 coins.");
}

}  // namespace
}  // namespace sky::test
