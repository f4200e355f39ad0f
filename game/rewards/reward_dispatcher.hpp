#pragma once
// What the two reward dispatchers share: the reward kind (`_ID`), the level a level button
// chose, and the grants both make. The kinds are listed once below (the dispatchers differ on
// the level bonus, the two modes and the coin ladder).
#include <cstdint>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

// What a watched rewarded advert grants: the number a watch-advert button sets in `_ID` before
// it asks for the advert. The numbers are the ones the offers have always used; an unknown one
// grants nothing and is logged.
namespace reward_kind {
inline constexpr int kFreeCoins = 0;        // 500 coins and the "+500" flash
inline constexpr int kLevelBonus = 1;       // the level-complete panel's CLAIM
inline constexpr int kAirCombatMode = 2;    // opens the second mode (second dispatcher)
inline constexpr int kAvatarFightMode = 3;  // opens the third mode (second dispatcher)
inline constexpr int kLevelAfterButton = 4; // opens the level after the one a level button chose
inline constexpr int kLevelListUnlock = 5;  // the level list's next closed level
inline constexpr int kRetired = 6;          // a grant that was taken out: accepted, grants nothing
inline constexpr int kShownAircraft = 7;    // the aircraft on the hangar's stand
inline constexpr int kModeUnlock = 8;       // the mode page's closed mode
inline constexpr int kLotteryCoins = 9;     // the lottery's "+1000" for the short of coins
inline constexpr int kFreeSpin = 10;        // one more turn of the wheel
inline constexpr int kCoins1000 = 11;       // the coin ladder, first to last step
inline constexpr int kCoins1500 = 12;
inline constexpr int kCoins2500 = 13;
inline constexpr int kCoins10000 = 14;
}  // namespace reward_kind

class Text;

class RewardDispatcher : public Behaviour {
 public:
  static constexpr int kCoinTextSeconds = 3;

  int32_t _ID = 0;
  int32_t levelnumber = 0;
  Ref<GameObject> coinText;  // the "+500" flash, shown for 3 seconds after free coins
  Ref<Text> CompletecoinText;
  Ref<GameObject> Xbutton;   // the level-end bonus button
  int granted = 0;           // grants made, for scripts

  void Button(int index) { levelnumber = index; }
  bool xbutton_interactable() const;

 protected:
  // The grants both dispatchers make alike; false for kinds they treat apart or that name nothing.
  bool grant_shared(int kind);
  // The level-end bonus both make: the bonus button goes dim and the coins fly in.
  void grant_level_bonus();
  void add_coins(int amount);
  void log_unknown(int kind) const;

  template <class T>
  static void bind_shared(Binder<T>& b) {
    b.op("Button", static_cast<void (T::*)(int)>(&T::Button));
    b.op("OnEndRewardedAds", &T::OnEndRewardedAds);
    b.field_fn("_ID", [](T& d) { return d._ID; });
    b.field_fn("levelnumber", [](T& d) { return d.levelnumber; });
    b.field_fn("granted", [](T& d) { return d.granted; });
    b.field_fn("coinText", [](T& d) { return d.coinText.get(); });
    b.field_fn("Xbutton", [](T& d) { return d.Xbutton.get(); });
    b.field_fn("XbuttonInteractable", [](T& d) { return d.xbutton_interactable(); });
  }

 private:
  Routine CoinTextFlash();
};

}  // namespace sky
