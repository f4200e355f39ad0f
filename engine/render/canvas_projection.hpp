#pragma once
// A camera's mapping of world points onto the canvas, worked out once for the many marks a HUD
// places in a frame (each enemy's bracket or arrow, the waypoint's distance keeping clear of
// them): the same numbers world_to_canvas gives for each point.
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/render_list.hpp"

namespace sky {

class CanvasProjection {
 public:
  CanvasProjection(const CameraView& cam, glm::vec2 canvas_size);
  // Where a world point lands on the canvas; nullopt when it is behind the camera.
  std::optional<glm::vec2> operator()(glm::vec3 world) const;

 private:
  glm::vec2 canvas_;
  glm::mat4 clip_from_world_;
};

}  // namespace sky
