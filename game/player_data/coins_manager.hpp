#pragma once
// The second cash counter ("TotalCash"): shown when enabled and every frame, and raised by
// rewarded grants.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class Text;

class CoinsManager : public Behaviour {
 public:
  static constexpr const char* kClassName = "CoinsManager";
  Ref<Text> CoinsText;

  void UpdateUI();
  void RewardedCoins(int Coins);

  static void bind(Binder<CoinsManager>& b);
  void on_enable() override { show(); }
  void on_update() override { UpdateUI(); }

 private:
  void show();
};

}  // namespace sky
