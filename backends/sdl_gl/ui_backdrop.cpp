#include "backends/sdl_gl/ui_backdrop.hpp"

#include <algorithm>
#include <cmath>

namespace sky {
namespace {

// What the interface's pass skips outright: nothing of it reaches the picture.
bool draws_nothing(const UiDraw& d) {
  return d.colour.a <= 0.0f && d.outline_colour.a <= 0.0f;
}

bool whole_canvas_plain_rect(const UiDraw& d, glm::vec2 canvas) {
  const bool plain = d.kind == UiKind::Rect || (d.kind == UiKind::Image && !d.sprite);
  const bool part_filled = d.fill_method != UiFillMethod::None && std::isfinite(d.fill_amount) && d.fill_amount < 1.0f;
  if (!plain || part_filled || d.corner_radius > 0.0f || d.rotation_degrees != 0.0f || d.clip) return false;
  return d.position.x <= 0.0f && d.position.y <= 0.0f && d.position.x + d.size.x >= canvas.x &&
         d.position.y + d.size.y >= canvas.y;
}

}  // namespace

std::uint8_t ui_colour_byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f));
}

UiBackdrop leading_backdrop(const std::vector<UiDraw>& items, glm::vec2 canvas) {
  UiBackdrop b;
  if (items.empty() || !(canvas.x > 0.0f) || !(canvas.y > 0.0f)) return b;
  // The interface draws by sorting order, list order among equals: the items of the lowest order,
  // in list order, come first. The run ends with them (a canvas drawn later starts no backdrop).
  int first_order = items.front().sorting_order;
  for (const UiDraw& d : items) first_order = std::min(first_order, d.sorting_order);
  for (const UiDraw& d : items) {
    if (d.sorting_order != first_order) continue;
    if (draws_nothing(d)) {
      ++b.items;
      continue;
    }
    if (!whole_canvas_plain_rect(d, canvas)) break;
    ++b.items;
    const float a = static_cast<float>(ui_colour_byte(d.colour.a)) / 255.0f;
    if (a <= 0.002f) continue;  // the interface's shader drops such pixels
    const glm::vec3 rgb(ui_colour_byte(d.colour.r), ui_colour_byte(d.colour.g), ui_colour_byte(d.colour.b));
    b.add = b.add * (1.0f - a) + rgb / 255.0f * a;
    b.keep *= 1.0f - a;
  }
  return b;
}

}  // namespace sky
