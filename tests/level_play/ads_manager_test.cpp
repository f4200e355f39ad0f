// The local advert service: overlays that play for real seconds, the earned-reward event only
// for adverts watched to the end, the fallback path, and no network granting nothing.
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/store/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "game/services/ads_manager.hpp"

namespace sky {
namespace {

// The network and the fallback handler are static members of AdsManager, so a test that picks
// "none" would change the next one; they are put back on both sides of each test.
class Adverts : public ::testing::Test {
 protected:
  World w;
  AdsManager* ads = nullptr;
  int first = 0, second = 0;

  void SetUp() override {
    AdsManager::network = AdsManager::Network::Main;
    AdsManager::OnFallbackReward = nullptr;
    ads = &AdsManager::install(w);
    w.run_frame(1.0 / 60);
  }
  // The tests' fallback handlers capture local variables by reference, and those are gone once the
  // test body ends, so the handler must not stay installed.
  void TearDown() override {
    AdsManager::network = AdsManager::Network::Main;
    AdsManager::OnFallbackReward = nullptr;
  }
  // Steps the world by whole frames of simulated time without waiting. The added 0.5 rounds to the
  // nearest frame: 0.5 s gives 30.5, cut to 30 frames.
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) w.run_frame(1.0 / 60);
  }
};

TEST_F(Adverts, ACompletedRewardedAdvertRunsEveryListedHandlerOnce) {
  ads->add_OnUserEarnedReward([this] { ++first; });
  ads->add_OnUserEarnedReward([this] { ++second; });
  ads->ShowRewardedAds();
  EXPECT_TRUE(ads->adShowing);
  EXPECT_TRUE(ads->adPanel->active_self());
  // Stops half a second short of the end, then runs one second more, so the checks fall on both
  // sides of the moment the reward is due.
  seconds(ads->rewardedSeconds - 0.5);
  EXPECT_EQ(first + second, 0);
  seconds(1);
  EXPECT_FALSE(ads->adShowing);
  EXPECT_FALSE(ads->adPanel->active_self());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(Adverts, AHandlerRemovedBeforeTheEndReceivesNothing) {
  const int id = ads->add_OnUserEarnedReward([this] { ++first; });
  ads->add_OnUserEarnedReward([this] { ++second; });
  ads->ShowRewardedAds();
  seconds(1);
  ads->remove_OnUserEarnedReward(id);
  // With the second already played this goes past the advert's end, and the other handler's count
  // shows that the reward was really raised.
  seconds(ads->rewardedSeconds);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(Adverts, LeavingARewardedAdvertEarlyGrantsNothing) {
  ads->add_OnUserEarnedReward([this] { ++first; });
  ads->ShowRewardedAds();
  seconds(2);
  EXPECT_TRUE(ads->closeButton->click());
  EXPECT_FALSE(ads->adShowing);
  // A whole advert's length again, so a countdown left running after the close would show up as a
  // reward.
  seconds(ads->rewardedSeconds);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(ads->rewardsCompleted, 0);
}

TEST_F(Adverts, WithoutANetworkNothingIsShownGrantedOrRaised) {
  bool fallback = false;
  AdsManager::OnFallbackReward = [&] { fallback = true; };
  ads->add_OnUserEarnedReward([this] { ++first; });
  ads->SetNetwork("none");
  ads->ShowRewardedAds();
  ads->ShowInterstialAds();
  EXPECT_FALSE(ads->adShowing);
  seconds(ads->rewardedSeconds + 1);
  EXPECT_EQ(first, 0);
  EXPECT_FALSE(fallback);
  EXPECT_EQ(ads->rewardedShown + ads->interstitialsShown, 0);
}

TEST_F(Adverts, TheFallbackNetworkCallsTheFallbackRewardInsteadOfTheHandlers) {
  int fallback = 0;
  AdsManager::OnFallbackReward = [&] { ++fallback; };
  ads->add_OnUserEarnedReward([this] { ++first; });
  ads->SetNetwork("fallback");
  ads->ShowRewardedAds();
  seconds(ads->rewardedSeconds + 0.5);
  EXPECT_EQ(fallback, 1);
  EXPECT_EQ(first, 0);
}

TEST_F(Adverts, AnAdvertPlaysOnInRealTimeWhileTheGameIsPausedAndTouchesNeitherTimeNorStore) {
  // With the scale at 0 game time stands still, so the advert can only end by counting the
  // unscaled length of each frame.
  w.time().set_time_scale(0);
  const auto before = w.store().values();
  ads->add_OnUserEarnedReward([this] { ++first; });
  ads->ShowRewardedAds();
  ads->ShowRewardedAds();  // one at a time
  seconds(ads->rewardedSeconds + 0.5);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(ads->rewardedShown, 1);
  EXPECT_EQ(w.time().time_scale(), 0.0f);
  EXPECT_EQ(w.store().values(), before);
  // Back at normal speed for the interstitial, so the last check shows that it leaves a running
  // clock alone as well.
  w.time().set_time_scale(1);
  ads->ShowInterstialAds();
  EXPECT_TRUE(ads->adShowing);
  seconds(ads->interstitialSeconds + 0.5);
  EXPECT_FALSE(ads->adShowing);
  EXPECT_EQ(w.time().time_scale(), 1.0f);
}

TEST_F(Adverts, TheServiceIsInstalledOnceAndOutlivesSceneLoads) {
  EXPECT_EQ(&AdsManager::install(w), ads);
  w.scenes().register_scene("a", [](World& w) { w.create_object("Thing"); });
  w.scenes().load("a");
  w.run_frame(1.0 / 60);
  w.scenes().load("a");
  w.run_frame(1.0 / 60);
  EXPECT_EQ(AdsManager::Instance, ads);
  bool ok = false;
  EXPECT_EQ(AdsManager::network_from_name("fallback", ok), AdsManager::Network::Fallback);
  EXPECT_TRUE(ok);
  // An unknown name is reported through ok alone; the network returned with it is not checked.
  AdsManager::network_from_name("carrier pigeon", ok);
  EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace sky
