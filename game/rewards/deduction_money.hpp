#pragma once
// The in-level shop: coins buy diamonds, bullets or missiles at three prices (1000, 2000 and
// 4000); the goods follow the flags of the row the buttons sit on.
#include <cstdint>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class DeductionMoney : public Behaviour {
 public:
  static constexpr const char* kClassName = "DeductionMoney";
  static inline WorldInstance<DeductionMoney> instance;

  bool isDiamond = false, isBullets = false, isMissiles = false;
  int32_t coin = 0, diamond = 0, Bullets = 0;

  static void bind(Binder<DeductionMoney>& b);
  void DeductCoin(int value);
  void GiveDiamond(int n);
  void GiveBullets(int n);
  void TransferMissiles(int n);
  void GiveCoin();
  void WatchAddforDiamond();
  void WatchAddforCoin();
  void WatchAddforMissiles();
  void WatchAddforBullets();

  void on_created() override { instance = this; }
  void on_destroy() override;
  void on_update() override;
};

}  // namespace sky
