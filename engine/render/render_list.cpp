/*
 * Builds the plain data of one frame. The three UiDraw makers start from a default item and set
 * the fields their kind uses, so clip, rotation, outline and fill keep the header's defaults until
 * a caller changes them.
 */
#include "engine/render/render_list.hpp"

namespace sky {

UiDraw UiDraw::rect(glm::vec2 pos, glm::vec2 size, glm::vec4 colour, int order, float corner_radius) {
  UiDraw d;
  d.kind = UiKind::Rect;
  d.position = pos;
  d.size = size;
  d.colour = colour;
  d.sorting_order = order;
  d.corner_radius = corner_radius;
  return d;
}

UiDraw UiDraw::image(glm::vec2 pos, glm::vec2 size, SpriteHandle sprite, glm::vec4 colour, int order) {
  UiDraw d;
  d.kind = UiKind::Image;
  d.position = pos;
  d.size = size;
  d.sprite = sprite;
  d.colour = colour;
  d.sorting_order = order;
  return d;
}

UiDraw UiDraw::label(glm::vec2 pos, glm::vec2 size, std::string text, float font_size, glm::vec4 colour,
                     UiTextAlign align, int order) {
  UiDraw d;
  d.kind = UiKind::Text;
  d.position = pos;
  d.size = size;
  d.text = std::move(text);
  d.font_size = font_size;
  d.colour = colour;
  d.align = align;
  d.sorting_order = order;
  return d;
}

// Readies a list for refilling without giving up the vectors' storage. The clear colour,
// environment, draw_sky, time and canvas size are not reset: they keep the previous frame's values
// until they are overwritten.
void RenderList::clear() {
  // A scene without a camera after one with it draws no stale 3D view; a frame without an
  // effect carries none.
  camera.reset();
  meshes.clear();
  particles.clear();
  lines.clear();
  ui.clear();
  post_effect.enabled = false;
  post_effect.keywords.clear();
  post_effect.properties.clear();
  post_effect.blur_passes = 0;
  post_effect.lut_volume.reset();
}

}  // namespace sky
