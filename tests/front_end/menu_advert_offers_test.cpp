// The menu's watch-a-video offers through the real scene on each advert network: each pays its
// own reward once when the advert is watched to its end, on the main or the fallback network,
// and nothing when it is left early or there is no network; no offer pays another's reward.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/button.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/mode_selection.hpp"
#include "game/front_end/my_levels_selection.hpp"
#include "tests/front_end/menu_world.hpp"

namespace sky::test {
namespace {

// What the offers can grant: coins, the second level of the first mode, the second mode.
struct Grants {
  int score, level2, mode1;
  bool operator==(const Grants&) const = default;
};
Grants grants(MenuWorld& m) {
  return {m.store().get_int("score"), m.store().get_int("2"), m.store().get_int("mode1")};
}

enum class Watch { MainToTheEnd, MainLeftEarly, Fallback, NoNetwork };

struct Offer {
  const char* name;
  std::function<Button&(MenuWorld&)> open;  // brings the offer up; returns its button
  Grants paid;                              // the grant over the starting state
};

// A mode button pressed on the mode list (shown first, as the hangar's continue shows it).
modeSelection& pick_mode(MenuWorld& m, int index) {
  MainMenuUI::instance->modeselection->set_active(true);
  m.frames(1);
  auto& sel = m.get<modeSelection>("modeSelection");
  sel.modeBtn(index);
  return sel;
}

Button& free_coins(MenuWorld& m) {
  MainMenuUI::instance->freecoinBtn();
  return *m.w.find("FreeCoinWatch")->get<Button>();
}

const Offer kOffers[] = {
    {"free coins on home", free_coins, {540, 0, 0}},
    {"level list unlock",
     [](MenuWorld& m) -> Button& {
       pick_mode(m, 0);
       MainMenuUI::instance->GoChallangeToLevels();
       m.frames(60 * 7);  // the loading cover
       return *myLevelsSelection::instance->rewardedButton->get<Button>();
     },
     {40, 1, 0}},
    {"mode page unlock",
     [](MenuWorld& m) -> Button& {
       return *pick_mode(m, 1).unlockWithAdsBtn->get<Button>();
     },
     {40, 0, 1}},
    // The mode page's unlock listens under the free-coins panel: only the coins are paid.
    {"free coins over the locked mode page",
     [](MenuWorld& m) -> Button& {
       pick_mode(m, 1);
       return free_coins(m);
     },
     {540, 0, 0}},
};

TEST(MenuAdvertOffers, EachOfferPaysItsOwnRewardOnceOnEitherNetworkAndNothingOtherwise) {
  const struct {
    Watch watch;
    const char* network;
    bool pays;
  } watches[] = {{Watch::MainToTheEnd, "main", true},
                 {Watch::MainLeftEarly, "main", false},
                 {Watch::Fallback, "fallback", true},
                 {Watch::NoNetwork, "none", false}};
  for (const Offer& offer : kOffers)
    for (const auto& w : watches) {
      SCOPED_TRACE(std::string(offer.name) + " / " + w.network + (w.watch == Watch::MainLeftEarly ? " left early" : ""));
      MenuWorld m;
      m.store().set_int("avatar1", 1);
      m.store().set_int("score", 40);
      m.store().set_int("1", 1);  // the first level is open
      m.open_menu();
      AdsManager& ads = *AdsManager::Instance;
      ads.SetNetwork(w.network);
      Button& button = offer.open(m);
      m.frames(70);  // an offer hears adverts from a second after it shows
      const Grants before = grants(m);
      ASSERT_EQ(before, (Grants{40, 0, 0}));
      ASSERT_TRUE(button.game_object().active_in_hierarchy());
      button.click();
      if (w.watch == Watch::MainLeftEarly) {
        m.frames(60);
        ASSERT_TRUE(ads.adShowing);
        ads.CloseAd();
      }
      m.frames(60 * 6);
      EXPECT_FALSE(ads.adShowing);
      EXPECT_EQ(grants(m), w.pays ? offer.paid : before);
      if (offer.paid.score > before.score) {
        EXPECT_EQ(MainMenuUI::instance->FreeCoinPanel->active_self(), !w.pays);
      }

      if (!w.pays) continue;
      // A further advert that no offer asked for repeats nothing, though offers still listen.
      const Grants after = grants(m);
      ads.ShowRewardedAds();
      m.frames(60 * 6);
      EXPECT_EQ(grants(m), after);
    }
}

}  // namespace
}  // namespace sky::test
