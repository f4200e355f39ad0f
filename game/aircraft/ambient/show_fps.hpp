#pragma once
// A frame-rate readout: a smoothed frame time (a tenth of the way toward each new frame time)
// shown as whole frames per second.
#include "engine/core/behaviour.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class Text;

class ShowFPS : public Behaviour {
 public:
  static constexpr const char* kClassName = "ShowFPS";

  Ref<Text> fpsText;
  float deltaTime = 0;  // smoothed frame time, seconds

  static void bind(Binder<ShowFPS>& b);
  void on_update() override;
};

}  // namespace sky
