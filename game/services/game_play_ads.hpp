#pragma once
// The level-play advert object: each time it is enabled in levels 2 and 4 it asks the review
// controller for a review prompt.
#include "engine/core/behaviour.hpp"

namespace sky {

class GamePlayAds : public Behaviour {
 public:
  static constexpr const char* kClassName = "GamePlayAds";

  static void bind(Binder<GamePlayAds>& b);
  void on_enable() override;
};

}  // namespace sky
