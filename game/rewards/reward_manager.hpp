#pragma once
// The reward dispatcher that `IdSetter` addresses and the fallback advert network pays through:
// grants by the kind in `_ID`. Beside the shared grants it closes the coin shop after a ladder
// step and moves on to the next level after the level-end bonus.
#include "engine/core/world_instance.hpp"
#include "game/rewards/reward_dispatcher.hpp"

namespace sky {

class GameManager;

class RewardManager : public RewardDispatcher {
 public:
  static constexpr const char* kClassName = "RewardManager";
  static inline WorldInstance<RewardManager> Instance;
  static constexpr int kNoReward = -1;

  Ref<GameObject> shop;
  Ref<GameManager> gameManger;

  static void bind(Binder<RewardManager>& b);
  void OnEndRewardedAds();

  void on_created() override;
  void on_destroy() override;

 private:
  void ladder_step(int amount);
};

}  // namespace sky
