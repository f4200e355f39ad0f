#pragma once
// Turns the live world into the frame description a renderer draws: the drawn camera, every
// visible mesh, the ground and sky of the loaded environment, particles, and the UI canvases
// in sorting order.
#include "engine/render/render_list.hpp"

namespace sky {

class World;

class RenderCollector {
 public:
  // Fills `out` (cleared first) for a picture of `width` x `height` pixels.
  static void collect(World& world, int width, int height, RenderList& out);
  // Where the banner over every scene (progress not saved) puts its top among the frame's drawn
  // UI: clear of every panel title.
  static float notice_top(const std::vector<UiDraw>& drawn, glm::vec2 canvas_size, glm::vec2 size);

 private:
  static void collect_ui(World& world, glm::vec2 canvas_size, RenderList& out);
  // A banner over every scene while the store holds changes it could not save.
  static void add_unsaved_notice(World& world, glm::vec2 canvas_size, RenderList& out);
};

}  // namespace sky
