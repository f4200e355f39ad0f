/*
 * Builds the matrices for a plain CameraView, and sizes the canvas and places world points on it.
 * A matrix the view already carries is used as it is, ahead of its position, rotation or lens.
 */
#include "engine/render/camera_math.hpp"

#include "engine/render/canvas_projection.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace sky {

glm::mat4 view_matrix(const CameraView& cam) {
  if (cam.view) return *cam.view;
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), cam.position) * glm::mat4_cast(glm::normalize(cam.rotation));
  return glm::inverse(world);
}

glm::mat4 projection_matrix(const CameraView& cam, float aspect) {
  if (cam.projection) return *cam.projection;
  const float fov = glm::radians(std::clamp(cam.fov_y_degrees, 1.0f, 179.0f));
  const float near_clip = std::max(cam.near_clip, 1e-3f);
  // Keeps far beyond near, or the depth range would have no width: near 0.3 with far 0 gives far
  // 0.303.
  const float far_clip = std::max(cam.far_clip, near_clip * 1.01f);
  return glm::perspectiveLH_NO(fov, aspect > 0 ? aspect : 1.0f, near_clip, far_clip);
}

glm::vec2 canvas_size_for_screen(int width_px, int height_px, glm::vec2 reference) {
  if (width_px <= 0 || height_px <= 0) return reference;
  const float w = static_cast<float>(width_px), h = static_cast<float>(height_px);
  // The mean of the logs is the geometric mean: 2560 x 720 against 1280 x 720 gives 1 and 0, so a
  // scale of 1.41 and a canvas of about 1810 x 509.
  const float log_scale = 0.5f * (std::log2(w / reference.x) + std::log2(h / reference.y));
  const float scale = std::exp2(log_scale);
  return {w / scale, h / scale};
}

std::optional<glm::vec2> world_to_canvas(const CameraView& cam, glm::vec2 canvas_size, glm::vec3 world) {
  return CanvasProjection(cam, canvas_size)(world);
}

}  // namespace sky
