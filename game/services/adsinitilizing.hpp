#pragma once
// The advert start-up scene: asks the advert service for its opening advert and moves on to
// the splash six seconds later, whether or not an advert loaded, or at once after a press.
#include "engine/core/behaviour.hpp"

namespace sky {

class Adsinitilizing : public Behaviour {
 public:
  static constexpr const char* kClassName = "Adsinitilizing";
  static constexpr double kWaitSeconds = 6;

  static void bind(Binder<Adsinitilizing>& b);
  void on_start() override;

 private:
  Routine Delay();
};

}  // namespace sky
