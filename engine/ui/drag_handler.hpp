#pragma once
// A behaviour that hears a pointer dragging its object: the pointer router calls `on_drag` for
// the press and every movement of a finger or the mouse that went down on the object, with the
// pointer in canvas units (origin top-left, +y down). An object with an enabled drag handler
// takes pointers like a button does.
#include <glm/vec2.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"

namespace sky {

class DragHandler : public Behaviour {
 public:
  virtual void on_drag(glm::vec2 canvas_position) = 0;
  virtual void on_end_drag(glm::vec2) {}
};

// Every enabled drag handler on the object; an object may hold several. A handler may add
// behaviours to the object while it hears the drag: only those there at the start are called.
template <class Fn>
void for_each_drag_handler(GameObject& o, Fn fn) {
  const size_t n = o.behaviours().size();
  for (size_t i = 0; i < n && i < o.behaviours().size(); ++i)
    if (auto* d = dynamic_cast<DragHandler*>(o.behaviours()[i].get()); d && d->is_active_and_enabled()) fn(*d);
}

}  // namespace sky
