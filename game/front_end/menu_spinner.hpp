#pragma once
// Turns a picture of the loading cover so the player sees the game is busy, in real time.
#include "engine/core/behaviour.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class Image;

class MenuSpinner : public Behaviour {
 public:
  static constexpr const char* kClassName = "MenuSpinner";
  Ref<Image> image;
  float degreesPerSecond = 270;
  void on_update() override;
};

}  // namespace sky
