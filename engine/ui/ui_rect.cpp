/*
 * Resolves a rect by climbing to the nearest parent with a UiRect or Canvas and placing anchor,
 * position and pivot inside it; an object with its own Canvas fills that canvas and ignores its
 * layout fields.
 */
#include "engine/ui/ui_rect.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace sky {

Rect2 UiRect::parent_rect() const {
  for (GameObject* p = game_object().parent(); p; p = p->parent()) {
    if (UiRect* r = p->get<UiRect>()) return r->canvas_rect();
    if (Canvas* c = p->get<Canvas>()) return {{0, 0}, {c->width, c->height}};
  }
  return {{0, 0}, {Canvas::kReferenceWidth, Canvas::kReferenceHeight}};
}

Rect2 UiRect::canvas_rect() const {
  if (const Canvas* own = game_object().get<Canvas>()) return {{0, 0}, {own->width, own->height}};
  return canvas_rect_in(parent_rect());
}

void UiRect::set_center(glm::vec2 centre) {
  if (stretch || game_object().get<Canvas>()) return;
  const Rect2 parent = parent_rect();
  const glm::vec2 anchor_point = parent.min + anchor * (parent.max - parent.min);
  // Solves canvas_rect_in for position, where the middle is min + size / 2.
  position = centre - anchor_point + pivot * size - size * 0.5f;
}

Rect2 UiRect::canvas_rect_in(const Rect2& parent_rect) const {
  if (const Canvas* own = game_object().get<Canvas>()) return {{0, 0}, {own->width, own->height}};
  if (stretch) return parent_rect;
  const glm::vec2 psize = parent_rect.max - parent_rect.min;
  const glm::vec2 anchor_point = parent_rect.min + anchor * psize;
  // With the default fields on the reference canvas, min is (640, 360) - (50, 20) = (590, 340).
  const glm::vec2 min = anchor_point + position - pivot * size;
  return {min, min + size};
}

}  // namespace sky
