#pragma once
// The reward dispatcher of buttons whose scene event names it: grants by the kind in `_ID`.
#include "engine/core/world_instance.hpp"
#include "game/rewards/reward_dispatcher.hpp"

namespace sky {

class RewardManagersecond : public RewardDispatcher {
 public:
  static constexpr const char* kClassName = "RewardManagersecond";
  static inline WorldInstance<RewardManagersecond> Instance;

  static void bind(Binder<RewardManagersecond>& b) { bind_shared(b); }
  void OnEndRewardedAds();

  void on_created() override { Instance = this; }
  void on_destroy() override;
};

}  // namespace sky
