#pragma once
// Where a piece of UI sits on the canvas (1280x720 reference): a point of the parent's rect
// (`anchor`, 0..1), an offset from it in reference pixels, a size and a pivot.
#include <glm/vec2.hpp>

#include "engine/core/behaviour.hpp"

namespace sky {

struct Rect2 {
  glm::vec2 min{0}, max{0};
  bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
};

class UiRect : public Behaviour {
 public:
  static constexpr const char* kClassName = "RectTransform";
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 position{0};  // offset from the anchor, +x right, +y down
  glm::vec2 size{100, 40};
  // Stretches to the parent's rect (panels, full-screen backgrounds).
  bool stretch = false;

  // The rect on the 1280x720 reference canvas, following parents that have a UiRect.
  Rect2 canvas_rect() const;
  // The same, given the rect of the nearest parent with a UiRect or a Canvas (a walk down the
  // hierarchy passes it on instead of climbing back up for every child).
  Rect2 canvas_rect_in(const Rect2& parent_rect) const;
  // The rect of the nearest parent with a UiRect or a Canvas (the reference canvas without one).
  Rect2 parent_rect() const;
  // Moves the rect (not a stretched one) so that its middle lands on `centre`, in canvas units.
  void set_center(glm::vec2 centre);
};

}  // namespace sky
