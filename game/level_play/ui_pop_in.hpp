#pragma once
// The pop-in animation of a tutorial picture: each time it is switched on, the picture grows
// from a little under its size to its full size in a quarter of a second.
#include <glm/vec2.hpp>

#include "engine/core/behaviour.hpp"

namespace sky {

class UiPopIn : public Behaviour {
 public:
  static constexpr const char* kClassName = "UiPopIn";
  static constexpr float kSeconds = 0.25f;
  static constexpr float kStartScale = 0.6f;

  void on_enable() override;
  void on_update() override;
  void on_disable() override;

 private:
  glm::vec2 full_size_{0};
  float elapsed_ = 0;
  bool running_ = false;
};

}  // namespace sky
