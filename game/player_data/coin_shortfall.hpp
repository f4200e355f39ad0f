#pragma once
// The notice of a purchase refused for want of coins: what it needed, what the player has and
// where more coins come from on that screen.
#include <string>

namespace sky {

class World;

class CoinShortfall {
 public:
  enum class Where {
    Menu,     // the + beside every coin balance opens the free-coins offer
    Level,    // the in-level shop: coins come from flying, the menu's SHOP gives free ones
    Lottery,  // its own not-enough-coins panel offers coins for a video
  };
  static constexpr const char* kHeadline = "Not enough coins";

  // `needs` says what the purchase asks, as "The Warden needs more than 5000 coins".
  static void tell(World& w, const std::string& needs, Where where);
  // The way to more coins on that screen, one sentence.
  static std::string way_to_more(Where where);
};

}  // namespace sky
