/*
 * Refits the camera's lens from the current screen size, going from screen to canvas height to
 * field of view. The result is always computed from referenceFieldOfView, so repeated calls do not
 * add up.
 */
#include "game/front_end/menu_camera_fit.hpp"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_math.hpp"
#include "engine/ui/canvas.hpp"

namespace sky {

float MenuCameraFit::field_of_view_for(float reference_degrees, float canvas_height) {
  // At the reference height the lens is exactly as set (no rounding through the tangent).
  if (!(canvas_height > 0) || canvas_height == Canvas::kReferenceHeight) return reference_degrees;
  // The tangent of the half angle scales with height: 60 degrees at 960 units gives tan 30 * 960 /
  // 720 = 0.77, about 75 degrees.
  const float half = std::atan(std::tan(glm::radians(reference_degrees) * 0.5f) * canvas_height / Canvas::kReferenceHeight);
  return glm::degrees(half * 2.0f);
}

void MenuCameraFit::fit() {
  Camera* cam = game_object().get<Camera>();
  DeviceInfo* device = world().services().device;
  if (!cam || !device) return;
  const ScreenSize s = device->screen_size();
  if (s.width <= 0 || s.height <= 0) return;
  cam->field_of_view = field_of_view_for(referenceFieldOfView, canvas_size_for_screen(s.width, s.height).y);
}

}  // namespace sky
