#pragma once
// The tutorial's screen fade: each time it is shown it darkens the screen to black in 0.8 s (the
// moment the tutorial changes its stage), clears again in the next 0.8 s and hides itself, so
// it can be shown again. Game time: a pause holds the fade.
#include "engine/core/behaviour.hpp"

namespace sky {

class ScreenFader : public Behaviour {
 public:
  static constexpr const char* kClassName = "ScreenFader";
  static constexpr float kHalfSeconds = 0.8f;

  void on_enable() override;
  void on_update() override;

 private:
  void paint();
  float elapsed_ = 0;
};

}  // namespace sky
