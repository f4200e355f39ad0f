#pragma once
// What the two reward dispatchers share: the reward kind (`_ID`), the level a level button
// chose, and the grants both make. A kind names the grant: 0 free coins, 1 the level-end bonus,
// 4 and 5 levels, 7 the shown aircraft, 8 a mode, 9 the lottery's coins, 10 a free spin,
// 11..14 the coin ladder (the dispatchers differ on 1, 2, 3 and 11..14).
#include <cstdint>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

// The kinds the menu's own watch-a-video offers ask for.
namespace reward_kind {
inline constexpr int kFreeCoins = 0;
inline constexpr int kLevelListUnlock = 5;
inline constexpr int kModeUnlock = 8;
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
