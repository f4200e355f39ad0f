/*
 * Pays a finished advert by the kind in _ID: grant_shared is tried first, and the switch takes
 * what it refuses, adding coins, storing a flag or logging an unknown kind.
 */
#include "game/rewards/reward_managersecond.hpp"

#include "engine/core/world.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {

RewardManagersecond* RewardManagersecond::Instance = nullptr;

void RewardManagersecond::on_destroy() {
  // A newer dispatcher may hold Instance by now and must keep it.
  if (Instance == this) Instance = nullptr;
}

void RewardManagersecond::OnEndRewardedAds() {
  ++granted;
  PreferenceStore& s = world().store();
  const int kind = _ID;
  if (grant_shared(kind)) return;
  switch (kind) {
    case 1: grant_level_bonus(); return;
    case 2: keys::aircombat.set(s, 1); return;
    case 3: keys::avatar_fight.set(s, 1); return;
    case 11: add_coins(1000); return;
    case 12: add_coins(1500); return;
    case 13: add_coins(2500); return;
    case 14: add_coins(10000); return;
    default: log_unknown(kind); return;
  }
}

}  // namespace sky
