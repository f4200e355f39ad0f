#pragma once
// The reward dispatcher of buttons whose scene event names it: grants by the kind in `_ID`.
#include "game/rewards/reward_dispatcher.hpp"

namespace sky {

class RewardManagersecond : public RewardDispatcher {
 public:
  static constexpr const char* kClassName = "RewardManagersecond";
  static RewardManagersecond* Instance;

  static void bind(Binder<RewardManagersecond>& b) { bind_shared(b); }
  void OnEndRewardedAds();

  void on_created() override { Instance = this; }
  void on_destroy() override;
};

}  // namespace sky
