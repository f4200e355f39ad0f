#pragma once
// The boot scene's only job: six seconds after it starts, hand over to the advert start-up scene;
// any press goes on at once, past the rest of the timed start-up as well.
#include "engine/core/behaviour.hpp"

namespace sky {

class LoadLevel : public Behaviour {
 public:
  static constexpr const char* kClassName = "LoadLevel";
  static constexpr double kWaitSeconds = 6;

  static void bind(Binder<LoadLevel>& b);
  void on_start() override;

 private:
  Routine Hop();
};

}  // namespace sky
