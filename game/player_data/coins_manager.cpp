/*
 * The store holds the count and this object only displays it, so a grant made elsewhere appears at
 * the next frame.
 */
#include "game/player_data/coins_manager.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {

void CoinsManager::bind(Binder<CoinsManager>& b) {
  b.op("UpdateUI", &CoinsManager::UpdateUI);
  b.op("RewardedCoins", &CoinsManager::RewardedCoins);
  b.field("CoinsText", &CoinsManager::CoinsText);
}

void CoinsManager::show() {
  if (CoinsText) CoinsText->text = std::to_string(keys::TotalCash.get(world().store()));
}

void CoinsManager::UpdateUI() {
  // The counter rewrites its own value before showing it.
  keys::TotalCash.set(world().store(), keys::TotalCash.get(world().store()));
  show();
}

void CoinsManager::RewardedCoins(int Coins) {
  // The total stops at the 32-bit limit instead of wrapping, and is shown within this same call.
  keys::TotalCash.add(world().store(), Coins);
  UpdateUI();
}

}  // namespace sky
