// Watch-advert buttons hear a completed advert only while enabled, from a second after they were
// enabled; every one listening then runs its event once.
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "game/rewards/rewared_ads_events.hpp"
#include "game/services/ads_manager.hpp"

namespace sky {
namespace {

TEST(RewaredAdsEvents, ListenersEnabledAtTheEndOfAnAdvertRunTheirEventsOnce) {
  AdsManager::network = AdsManager::Network::Main;
  World w;
  AdsManager& ads = AdsManager::install(w);
  int heard[3] = {0, 0, 0};
  RewaredAdsEvents* ev[3];
  for (int i = 0; i < 3; ++i) {
    GameObject& o = w.create_object("WatchButton");
    ev[i] = &o.add<RewaredAdsEvents>();
    ev[i]->onRewardedAdsDisplayed.push_back([&heard, i] { ++heard[i]; });
    if (i == 2) o.set_active(false);
  }
  auto seconds = [&](double s) {
    for (int f = 0; f < static_cast<int>(s * 60 + 0.5); ++f) w.run_frame(1.0 / 60);
  };
  seconds(0.5);
  EXPECT_FALSE(ev[0]->listening());  // not yet a second
  seconds(0.7);
  EXPECT_TRUE(ev[0]->listening());
  ev[0]->ShowRewaredAd();
  seconds(1);
  ev[1]->game_object().set_active(false);  // closed before the advert ends
  seconds(ads.rewardedSeconds - 1.5);
  ev[2]->game_object().set_active(true);  // opened less than a second before the end
  seconds(1);
  EXPECT_FALSE(ads.adShowing);
  EXPECT_EQ(heard[0], 1);
  EXPECT_EQ(heard[1], 0);
  EXPECT_EQ(heard[2], 0);

  ev[1]->game_object().set_active(true);
  seconds(1.1);
  ev[2]->ShowRewaredAd();
  seconds(ads.rewardedSeconds + 0.2);
  EXPECT_EQ(heard[0], 2);
  EXPECT_EQ(heard[1], 1);
  EXPECT_EQ(heard[2], 1);
}

}  // namespace
}  // namespace sky
