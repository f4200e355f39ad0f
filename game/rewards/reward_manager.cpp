#include "game/rewards/reward_manager.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "game/level_play/game_manager.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/rewards/check_enable_status.hpp"
#include "game/services/ads_manager.hpp"

namespace sky {


void RewardManager::bind(Binder<RewardManager>& b) {
  bind_shared(b);
  b.field_fn("shop", [](RewardManager& r) { return r.shop.get(); });
}

void RewardManager::on_created() {
  Instance = this;
  // A completed advert of the fallback network pays through the dispatcher created last.
  AdsManager::OnFallbackReward = [] {
    if (RewardManager::Instance) RewardManager::Instance->OnEndRewardedAds();
  };
}

void RewardManager::on_destroy() {
  if (Instance != this) return;
  Instance = nullptr;
  AdsManager::OnFallbackReward = nullptr;
}

void RewardManager::ladder_step(int amount) {
  add_coins(amount);
  if (shop) shop->set_active(false);
  world().store().set_int(rewarded_shop_key(amount), 1);
  if (checkENableStatus::instance) {
    checkENableStatus::instance->disableAll();
    checkENableStatus::instance->enableBtns();
  }
}

void RewardManager::OnEndRewardedAds() {
  ++granted;
  const int kind = _ID;
  // A kind pays once: every watch-advert button sets its own before asking for the advert, so
  // an advert some other offer asked for (or a second event for the same advert) grants nothing
  // here instead of repeating the last reward.
  _ID = kNoReward;
  if (grant_shared(kind)) return;
  switch (kind) {
    case reward_kind::kLevelBonus:
      grant_level_bonus();
      if (gameManger) {
        if (gameManger->claim) gameManger->claim->interactable = false;
        gameManger->nEXToNtWOx();
      }
      return;
    case reward_kind::kAirCombatMode:
    case reward_kind::kAvatarFightMode: return;  // the second dispatcher's grants
    case reward_kind::kCoins1000: ladder_step(1000); return;
    case reward_kind::kCoins1500: ladder_step(1500); return;
    case reward_kind::kCoins2500: ladder_step(2500); return;
    case reward_kind::kCoins10000: ladder_step(10000); return;
    case kNoReward: return;  // the advert was paid already (several offers heard it)
    default: log_unknown(kind); return;
  }
}

}  // namespace sky
