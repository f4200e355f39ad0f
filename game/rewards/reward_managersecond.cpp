/*
 * Pays a finished advert by the kind in _ID: the shared grants come first, then this class's own
 * switch, where the coin ladder only adds coins and the two mode kinds set a flag in the store.
 */
#include "game/rewards/reward_managersecond.hpp"

#include "engine/core/world.hpp"
#include "game/content/game_content.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {
namespace {

// A mode's advert flag, named in the mode table ("aircombat" for the second mode).
void set_advert_flag(PreferenceStore& s, int mode_index) {
  // A mode missing from the table, or one with an empty advertKey, writes nothing.
  if (const ModeRecord* m = GameContent::levels().modes().at(mode_index); m && !m->advertKey.empty()) s.set_int(m->advertKey, 1);
}

}  // namespace


void RewardManagersecond::on_destroy() {
  // A newer dispatcher may have taken Instance already, and it must keep it.
  if (Instance == this) Instance = nullptr;
}

void RewardManagersecond::OnEndRewardedAds() {
  // Counts each call, including one whose kind grants nothing.
  ++granted;
  PreferenceStore& s = world().store();
  const int kind = _ID;
  if (grant_shared(kind)) return;
  switch (kind) {
    case reward_kind::kLevelBonus: grant_level_bonus(); return;
    case reward_kind::kAirCombatMode: set_advert_flag(s, 1); return;
    case reward_kind::kAvatarFightMode: set_advert_flag(s, 2); return;
    case reward_kind::kCoins1000: add_coins(1000); return;
    case reward_kind::kCoins1500: add_coins(1500); return;
    case reward_kind::kCoins2500: add_coins(2500); return;
    case reward_kind::kCoins10000: add_coins(10000); return;
    default: log_unknown(kind); return;
  }
}

}  // namespace sky
