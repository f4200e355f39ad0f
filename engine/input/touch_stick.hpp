#pragma once
// The on-screen steering stick: dragging inside its circle sets the stick axes ("Mouse X",
// "Mouse Y") from -1 to 1; letting go centres them.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/input/input_names.hpp"

namespace sky {

class TouchStick : public Behaviour {
 public:
  static constexpr const char* kClassName = "TouchStick";
  std::string axis_x = input_names::kMouseX;
  std::string axis_y = input_names::kMouseY;
  // Knob offset in -1..1 (y up), shown by the renderer's knob image when present.
  glm::vec2 knob{0};
  bool held = false;
  // The knob picture, moved with the finger (optional); its resting offset is kept at first use.
  class UiRect* knob_rect = nullptr;

  // `offset` is the pointer minus the stick's centre, in canvas units (+y down); `radius` the
  // stick's half size.
  void drag(glm::vec2 offset, float radius);
  void release();

  void on_disable() override { release(); }

 private:
  void place_knob(float radius);
  glm::vec2 knob_home_{0};
  bool home_known_ = false;
};

}  // namespace sky
