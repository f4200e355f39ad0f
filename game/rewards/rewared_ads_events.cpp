/*
 * Links a button to the advert service in both directions: ShowRewaredAd asks for an advert, and
 * the handler that Listen registers runs the stored calls when a reward is earned. handler_ is -1
 * while nothing is registered.
 */
#include "game/rewards/rewared_ads_events.hpp"

#include "engine/core/log.hpp"
#include "game/services/ads_manager.hpp"

namespace sky {

void RewaredAdsEvents::bind(Binder<RewaredAdsEvents>& b) {
  b.op("ShowRewaredAd", &RewaredAdsEvents::ShowRewaredAd);
  b.op("OnRewardedAdsDisplayed", &RewaredAdsEvents::OnRewardedAdsDisplayed);
  b.field_fn("listening", [](RewaredAdsEvents& e) { return e.listening(); });
  b.field("rewardsHeard", &RewaredAdsEvents::rewardsHeard);
}

void RewaredAdsEvents::add_call(Behaviour* target, std::string op) {
  if (target) Bindings::global().check_wiring(*target, op, "a rewarded-advert event's call");
  // The call holds a Ref, not the raw pointer, so a target gone by the time of the reward is
  // logged instead of called.
  Ref<Behaviour> ref(target);
  onRewardedAdsDisplayed.push_back([ref, op] {
    if (Behaviour* t = ref.get()) Bindings::global().call(*t, op);
    else Log::warn("a rewarded-advert event names a behaviour that is gone: \"" + op + "\" not run");
  });
}

void RewaredAdsEvents::ShowRewaredAd() {
  if (AdsManager* ads = AdsManager::Instance) ads->ShowRewardedAds();
  else Log::once("rewarded-no-ads", "no advert service: no rewarded advert");
}

void RewaredAdsEvents::OnRewardedAdsDisplayed() {
  ++rewardsHeard;
  for (auto& call : onRewardedAdsDisplayed)
    if (call) call();
}

void RewaredAdsEvents::on_enable() { start_routine(Listen()); }

Routine RewaredAdsEvents::Listen() {
  co_await WaitSeconds(kListenDelaySeconds);
  AdsManager* ads = AdsManager::Instance;
  // A handler already registered is kept, since a second one would run every call twice per
  // reward.
  if (!ads || handler_ >= 0) co_return;
  handler_ = ads->add_OnUserEarnedReward([this] { OnRewardedAdsDisplayed(); });
}

void RewaredAdsEvents::on_disable() {
  // Stopped first, so a Listen still in its delay cannot register after the disable. The handler
  // captures this and must not outlive the enabled state.
  stop_all_routines();
  if (AdsManager* ads = AdsManager::Instance; ads && handler_ >= 0) ads->remove_OnUserEarnedReward(handler_);
  handler_ = -1;
}

}  // namespace sky
