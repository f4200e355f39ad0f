#pragma once
// A behaviour that hears a pointer dragging its object: the pointer router calls `on_drag` for
// the press and every movement of a finger or the mouse that went down on the object, with the
// pointer in canvas units (origin top-left, +y down). An object with an enabled drag handler
// takes pointers like a button does.
#include <glm/vec2.hpp>

#include "engine/core/behaviour.hpp"

namespace sky {

class DragHandler : public Behaviour {
 public:
  virtual void on_drag(glm::vec2 canvas_position) = 0;
  virtual void on_end_drag(glm::vec2) {}
};

}  // namespace sky
