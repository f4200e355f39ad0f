#pragma once
// The plain full-window tints a frame's interface draws first (the hit flash, the speed tint),
// worked out as one colour laid over the 3D picture, so the copy that brings a smaller 3D view to
// the window's size can lay it on as it copies. On a software rasteriser one blended layer over
// every window pixel costs about as much as the rest of the HUD together.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/render_list.hpp"

namespace sky {

struct UiBackdrop {
  float keep = 1.0f;         // share of the picture below that stays
  glm::vec3 add{0.0f};       // colour laid over it, already weighted by its cover
  std::size_t items = 0;     // leading items, in drawing order, this stands for
};

// The run of items at the start of the drawing order (within its lowest sorting order) that are
// plain, unrotated, unclipped rectangles over the whole canvas (or draw nothing at all), blended
// as the interface blends them, with their colours rounded to bytes as its vertices carry them.
UiBackdrop leading_backdrop(const std::vector<UiDraw>& items, glm::vec2 canvas);

// A colour component as the interface's vertices carry it.
std::uint8_t ui_colour_byte(float v);

}  // namespace sky
