/*
 * Holds one grant callback from the moment an offer is made until the advert service reports a
 * reward or the advert disappears. The service's event carries no offer identity, so pending_
 * alone decides whether this object pays out, and a new offer replaces the previous one.
 */
#include "game/front_end/menu_rewarded_offer.hpp"

#include "engine/core/log.hpp"
#include "game/services/ads_manager.hpp"

namespace sky {

void MenuRewardedOffer::on_start() {
  if (AdsManager* ads = AdsManager::Instance)
    handler_ = ads->add_OnUserEarnedReward([this] {
      // The callback is moved out and pending_ cleared before the call, so a grant that makes a
      // new offer does not have it wiped afterwards.
      auto grant = std::move(pending_);
      pending_ = nullptr;
      if (grant) grant();
    });
}

void MenuRewardedOffer::on_destroy() {
  // The registered lambda captures this, so it must not outlive the object; -1 means nothing was
  // registered.
  if (AdsManager* ads = AdsManager::Instance; ads && handler_ >= 0) ads->remove_OnUserEarnedReward(handler_);
}

void MenuRewardedOffer::offer(std::function<void()> grant) {
  AdsManager* ads = AdsManager::Instance;
  if (!ads) {
    Log::once("menu-no-ads", "no advert service: the offer is not shown");
    return;
  }
  pending_ = std::move(grant);
  seen_showing_ = false;
  ads->ShowRewardedAds();
}

void MenuRewardedOffer::on_update() {
  // Once the advert is gone without a reward, the offer lapses.
  AdsManager* ads = AdsManager::Instance;
  if (!pending_ || !ads) return;
  // The advert may take some frames to appear, so adShowing being false ends the offer only after
  // it has been true once.
  if (ads->adShowing) seen_showing_ = true;
  else if (seen_showing_) pending_ = nullptr, seen_showing_ = false;
}

}  // namespace sky
