/*
 * Trades stored coins for goods and keeps the balance from staying negative. DeductCoin looks up
 * the price, takes it from a working copy of the balance, hands the goods to the matching give
 * method and writes the copy back at the end. The advert methods grant nothing themselves: they
 * only set a stored flag to 1.
 */
#include "game/rewards/deduction_money.hpp"

#include "engine/core/world.hpp"
#include "game/player_data/coin_shortfall.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {


void DeductionMoney::bind(Binder<DeductionMoney>& b) {
  b.op("DeductCoin", &DeductionMoney::DeductCoin);
  b.op("GiveDiamond", &DeductionMoney::GiveDiamond);
  b.op("GiveBullets", &DeductionMoney::GiveBullets);
  b.op("TransferMissiles", &DeductionMoney::TransferMissiles);
  b.op("GiveCoin", &DeductionMoney::GiveCoin);
  b.op("WatchAddforDiamond", &DeductionMoney::WatchAddforDiamond);
  b.op("WatchAddforCoin", &DeductionMoney::WatchAddforCoin);
  b.op("WatchAddforMissiles", &DeductionMoney::WatchAddforMissiles);
  b.op("WatchAddforBullets", &DeductionMoney::WatchAddforBullets);
  b.field("isDiamond", &DeductionMoney::isDiamond);
  b.field("isBullets", &DeductionMoney::isBullets);
  b.field("isMissiles", &DeductionMoney::isMissiles);
  b.field("coin", &DeductionMoney::coin);
  b.field("diamond", &DeductionMoney::diamond);
  b.field("Bullets", &DeductionMoney::Bullets);
}

void DeductionMoney::on_destroy() {
  // Clears the slot only while it still points here, so a newer object that has taken it over is
  // not dropped.
  if (instance == this) instance = nullptr;
}

void DeductionMoney::DeductCoin(int value) {
  PreferenceStore& s = world().store();
  coin = keys::score.get(s);
  // The three prices and what each buys: 4000, 2000, 1000.
  struct Price {
    int coins, diamonds, bullets, missiles;
  };
  constexpr Price kPrices[] = {{4000, 5, 1500, 3}, {2000, 2, 1000, 2}, {1000, 1, 500, 1}};
  for (const Price& p : kPrices) {
    // A value that matches no price buys nothing, and the unchanged balance is written back below.
    if (value != p.coins) continue;
    if (keys::score.get(s) < p.coins) {
      // The message appears only when a goods flag is set; without one the press would have bought
      // nothing anyway.
      if (isDiamond || isBullets || isMissiles)
        CoinShortfall::tell(world(), std::to_string(p.coins) + " coins needed",
                            CoinShortfall::Where::Level);
      continue;
    }
    if (isDiamond) coin -= p.coins, GiveDiamond(p.diamonds);
    // With 3500 coins and value 2000, a bullets row gives 1000 bullets and leaves coin at 1500.
    if (isBullets) coin -= p.coins, GiveBullets(p.bullets);
    if (isMissiles) coin -= p.coins, TransferMissiles(p.missiles);
  }
  // The store keeps the old balance until this write, so leaving the method earlier would hand out
  // goods without charging for them.
  keys::score.set(s, coin);
}

void DeductionMoney::GiveDiamond(int n) {
  PreferenceStore& s = world().store();
  diamond = keys::diamond.add(s, n);
}

void DeductionMoney::GiveBullets(int n) {
  PreferenceStore& s = world().store();
  Bullets = keys::Bullets.add(s, n);
}

void DeductionMoney::TransferMissiles(int n) {
  PreferenceStore& s = world().store();
  keys::Missiles.add(s, n);
}

void DeductionMoney::GiveCoin() {
  PreferenceStore& s = world().store();
  keys::score.add(s, 1000);
}

void DeductionMoney::WatchAddforDiamond() { keys::GiveDiamond.set(world().store(), 1); }
void DeductionMoney::WatchAddforCoin() { keys::WatchaddCoin.set(world().store(), 1); }
void DeductionMoney::WatchAddforMissiles() { keys::TransferMissiles.set(world().store(), 1); }
void DeductionMoney::WatchAddforBullets() { keys::GiveBullets.set(world().store(), 1); }

void DeductionMoney::on_update() {
  PreferenceStore& s = world().store();
  // Checked on every update, whatever made the balance negative; the store is written only when
  // there is something to correct.
  if (keys::score.get(s) < 0) keys::score.set(s, 0);
}

}  // namespace sky
