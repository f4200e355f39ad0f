/*
 * Multiplies projection and view once at construction, so each point costs one matrix product and
 * a divide; a camera that moves afterwards needs a new object.
 */
#include "engine/render/canvas_projection.hpp"

#include "engine/render/camera_math.hpp"

namespace sky {

CanvasProjection::CanvasProjection(const CameraView& cam, glm::vec2 canvas_size)
    : canvas_(canvas_size),
      clip_from_world_(projection_matrix(cam, canvas_size.y > 0 ? canvas_size.x / canvas_size.y : 1.0f) * view_matrix(cam)) {}

std::optional<glm::vec2> CanvasProjection::operator()(glm::vec3 world) const {
  const glm::vec4 clip = clip_from_world_ * glm::vec4(world, 1.0f);
  if (clip.w <= 1e-5f) return std::nullopt;
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  // Y is flipped to count down from the top: ndc y 1 gives 0.
  return glm::vec2((ndc.x * 0.5f + 0.5f) * canvas_.x, (0.5f - ndc.y * 0.5f) * canvas_.y);
}

}  // namespace sky
