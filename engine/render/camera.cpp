/*
 * Turns a camera's transform and lens into matrices, screen positions and the plain values of a
 * CameraView, and picks which camera in the world to use. Nothing is cached: each call reads the
 * transform and fields as they are at that moment. main() hands over to drawn() when no tagged
 * camera qualifies, so either one can still return null in a world without a usable camera.
 */
#include "engine/render/camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.hpp"
#include "engine/ui/ui_panel.hpp"

namespace sky {

CameraView Camera::view() const {
  CameraView v;
  v.position = transform().position();
  v.rotation = transform().rotation();
  v.fov_y_degrees = field_of_view;
  v.near_clip = near_clip;
  v.far_clip = far_clip;
  return v;
}

glm::mat4 Camera::view_matrix() const {
  const Transform& t = transform();
  const glm::vec3 eye = t.position();
  // X right, Y up, Z forward is a left-handed frame: the left-handed view keeps +X on the right.
  return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::projection_matrix(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect > 0 ? aspect : 1.0f, near_clip, far_clip);
}

// Test z before using x and y: behind the camera clip.w is negative, which mirrors both. A point
// straight ahead has ndc 0 and lands at x 640 on a screen 1280 wide.
glm::vec3 Camera::world_to_screen_point(glm::vec3 p, glm::vec2 screen) const {
  const glm::vec4 clip = projection_matrix(screen.x / screen.y) * view_matrix() * glm::vec4(p, 1);
  const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  const glm::vec3 ndc = glm::vec3(clip) / w;
  return {(ndc.x * 0.5f + 0.5f) * screen.x, (ndc.y * 0.5f + 0.5f) * screen.y, clip.w};
}

Camera* Camera::main(const World& w) {
  Camera* found = nullptr;
  w.for_each_object_component<Camera>([&](Camera& c) {
    const GameObject& o = c.game_object();
    if (o.destroy_pending() || !o.active_in_hierarchy() || !o.compare_tag("MainCamera") || !c.is_active_and_enabled())
      return false;
    found = &c;
    return true;
  });
  return found ? found : drawn(w);
}

Camera* Camera::drawn(const World& w) {
  // The panel in front brings its own view (a menu's home over its hangar).
  if (GameObject* view = UiPanel::view_in_front(w); view && !view->destroy_pending())
    if (Camera* c = view->get<Camera>()) return c;
  Camera* best = nullptr;
  w.for_each_object_component<Camera>([&](Camera& c) {
    const GameObject& o = c.game_object();
    if (o.destroy_pending() || !o.active_in_hierarchy()) return false;
    // Strictly greater, so of equal depths the camera visited first stays: depths 0, 2, 2 pick the
    // second.
    if (c.is_active_and_enabled() && (!best || c.depth > best->depth)) best = &c;
    return false;
  });
  return best;
}

}  // namespace sky
