#pragma once
// A touch readout for trying the touch controls out: the fingers down, the taps counted and the
// state of a button that a double tap brings up.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class Text;

class TouchCounter : public Behaviour {
 public:
  static constexpr const char* kClassName = "TouchCounter";
  static constexpr double kTapSeconds = 0.5;
  Ref<Text> TouchCount, TapCount, OnoFF;
  Ref<GameObject> Button;
  int tapCount = 0;
  int OnOffButton = 0;

  static void bind(Binder<TouchCounter>& b);
  void on_created() override { OnOffButton = 2; }
  void on_update() override;
  void on_late_update() override;

 private:
  Routine resetTap();
};

}  // namespace sky
