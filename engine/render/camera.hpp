#pragma once
// A view into the world. The drawn view is the one the UI panel in front brings, else the
// enabled camera with the highest depth; the "main camera" is the first enabled one tagged "MainCamera" (else the drawn one).
#include <glm/glm.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/render/render_list.hpp"

namespace sky {

class World;

class Camera : public Behaviour {
 public:
  static constexpr const char* kClassName = "Camera";
  float field_of_view = 60;  // vertical, degrees
  float near_clip = 0.3f, far_clip = 5000;
  float depth = 0;

  glm::mat4 view_matrix() const;
  glm::mat4 projection_matrix(float aspect) const;
  // Screen pixels (origin bottom-left, as phones report them); z is the distance along the view.
  glm::vec3 world_to_screen_point(glm::vec3 world_point, glm::vec2 screen_size) const;

  // What the renderer needs of this camera: where it is, where it looks, its lens.
  CameraView view() const;

  static Camera* main(const World& w);
  static Camera* drawn(const World& w);
};

}  // namespace sky
