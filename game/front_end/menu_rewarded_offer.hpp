#pragma once
// The menu's watch-an-advert offers (free coins, a level, a mode): the offer asks the advert
// service for a rewarded advert and grants its reward only when the advert was watched to the
// end; an advert left early, or one another offer started, grants nothing from this one.
#include <functional>

#include "engine/core/behaviour.hpp"

namespace sky {

class MenuRewardedOffer : public Behaviour {
 public:
  static constexpr const char* kClassName = "MenuRewardedOffer";
  void offer(std::function<void()> grant);

  void on_start() override;
  void on_update() override;
  void on_destroy() override;

 private:
  std::function<void()> pending_;
  bool seen_showing_ = false;
  int handler_ = -1;
};

}  // namespace sky
