#include "game/rewards/reward_managersecond.hpp"

#include "engine/core/world.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {


void RewardManagersecond::on_destroy() {
  if (Instance == this) Instance = nullptr;
}

void RewardManagersecond::OnEndRewardedAds() {
  ++granted;
  PreferenceStore& s = world().store();
  const int kind = _ID;
  if (grant_shared(kind)) return;
  switch (kind) {
    case reward_kind::kLevelBonus: grant_level_bonus(); return;
    case reward_kind::kAirCombatMode: keys::aircombat.set(s, 1); return;
    case reward_kind::kAvatarFightMode: keys::avatar_fight.set(s, 1); return;
    case reward_kind::kCoins1000: add_coins(1000); return;
    case reward_kind::kCoins1500: add_coins(1500); return;
    case reward_kind::kCoins2500: add_coins(2500); return;
    case reward_kind::kCoins10000: add_coins(10000); return;
    default: log_unknown(kind); return;
  }
}

}  // namespace sky
