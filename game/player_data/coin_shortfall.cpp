/*
 * Joins the caller's `needs`, the balance read from the store at that moment and the screen's hint
 * into one toast.
 */
#include "game/player_data/coin_shortfall.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/toast.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {

std::string CoinShortfall::way_to_more(Where where) {
  switch (where) {
    case Where::Menu: return "Press + by your coins for free coins.";
    case Where::Level: return "Win levels, or collect free coins in the menu's SHOP.";
    case Where::Lottery: return "Watch a video below for 1000 coins.";
  }
  return {};
}

void CoinShortfall::tell(World& w, const std::string& needs, Where where) {
  const int coins = keys::score.get(w.store());
  // A negative balance is worded as 0.
  Toast::post(w, kHeadline, needs + " (you have " + std::to_string(coins < 0 ? 0 : coins) + "). " + way_to_more(where), "coin");
}

}  // namespace sky
