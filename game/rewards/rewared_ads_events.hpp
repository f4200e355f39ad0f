#pragma once
// A watch-advert button's link to the advert service: asks for a rewarded advert and, while its
// object is enabled (from a second after it was enabled), runs its scene event for every
// advert watched to its end.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"

namespace sky {

class RewaredAdsEvents : public Behaviour {
 public:
  static constexpr const char* kClassName = "RewaredAdsEvents";
  static constexpr double kListenDelaySeconds = 1;

  // The scene event: calls on other objects' behaviours by operation name.
  std::vector<std::function<void()>> onRewardedAdsDisplayed;
  void add_call(Behaviour* target, std::string op);

  bool listening() const { return handler_ >= 0; }
  int rewardsHeard = 0;

  static void bind(Binder<RewaredAdsEvents>& b);
  void ShowRewaredAd();
  void OnRewardedAdsDisplayed();

  void on_enable() override;
  void on_disable() override;

 private:
  Routine Listen();
  int handler_ = -1;
};

}  // namespace sky
