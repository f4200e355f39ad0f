#pragma once
// What every pass of one frame shares: the camera's matrices, its axes, the view's bounding
// planes and the size of a pixel, worked out once per frame.
#include <array>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "backends/sdl_gl/gl_renderer.hpp"

namespace sky {

struct GlRenderer::FrameState {
  glm::mat4 view{1.0f}, proj{1.0f}, view_proj{1.0f};
  glm::vec3 eye{0.0f}, right{1, 0, 0}, up{0, 1, 0};
  std::array<glm::vec4, 6> planes{};
  float pixel_size = 0.001f;  // metres per pixel at distance 1
  int width = 1, height = 1;

  bool visible_box(glm::vec3 mn, glm::vec3 mx) const {
    for (const glm::vec4& p : planes) {
      const glm::vec3 far_corner(p.x >= 0 ? mx.x : mn.x, p.y >= 0 ? mx.y : mn.y, p.z >= 0 ? mx.z : mn.z);
      if (glm::dot(glm::vec3(p), far_corner) + p.w < 0) return false;
    }
    return true;
  }
  bool visible(glm::vec3 centre, float radius) const {
    for (const glm::vec4& p : planes)
      if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
  }
};

}  // namespace sky
