#include "game/aircraft/layout/handle_rotation.hpp"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_names.hpp"

namespace sky {

void handleRotation::ease_toward(glm::vec3 euler_radians, float k) {
  Transform& t = transform();
  const glm::quat from = t.local_rotation();
  glm::quat to = quat_from_euler_zxy(glm::degrees(euler_radians));
  if (glm::dot(from, to) < 0) to = -to;  // the short way round
  const float f = std::min(1.0f, k * time().delta_time());
  t.set_local_rotation(glm::normalize(from * (1 - f) + to * f));
}

// Each step reads the stick and the rotation afresh. The current rotation's x and z components
// stand in for angles, so the other axis keeps roughly the lean it has.
void handleRotation::on_update() {
  const InputLayer& in = world().input();
  auto q = [this] { return transform().local_rotation(); };
  if (in.get_axis(input_names::kMouseY) > 0) ease_toward({kLean, 0, q().z}, kPushRate);
  if (in.get_axis(input_names::kMouseY) < 0) ease_toward({-kLean, 0, q().z}, kPushRate);
  if (in.get_axis(input_names::kMouseY) == 0) ease_toward({0, 0, q().z}, kReturnRate);
  if (in.get_axis(input_names::kMouseX) > 0) ease_toward({q().x, 0, kLean}, kPushRate);
  if (in.get_axis(input_names::kMouseX) < 0) ease_toward({q().x, 0, -kLean}, kPushRate);
  if (in.get_axis(input_names::kMouseX) == 0) ease_toward({q().x, 0, 0}, kReturnRate);
}

}  // namespace sky
