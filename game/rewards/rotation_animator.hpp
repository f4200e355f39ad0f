#pragma once
// Turns a UI picture about its centre while enabled: the glow rings behind the prize wheel and
// the sun-ray behind a won prize.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class Image;

class RotationAnimator : public Behaviour {
 public:
  static constexpr const char* kClassName = "RotationAnimator";
  Ref<Image> target;  // the object's own picture when empty
  float degreesPerSecond = 90;

  static void bind(Binder<RotationAnimator>& b);
  void on_update() override;
};

}  // namespace sky
