/*
 * Flies an enemy helicopter by writing its transform each frame while a player is active and the
 * level is undecided. An update eases the position toward a point near the player, lifts it clear
 * of the ground, turns it by at most orbitSpeed, drifts it forward and finally pushes it out of
 * the player's clearance radius.
 */
#include "game/aircraft/helicopter_ai_fly.hpp"

#include <algorithm>
#include <cmath>

#include "game/aircraft/keep_clear.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/world.hpp"
#include "game/aircraft/ground_clearance.hpp"
#include "game/aircraft/level_rules.hpp"
#include "game/aircraft/player_controller.hpp"

namespace sky {

void HelicopterAIFly::bind(Binder<HelicopterAIFly>& b) {
  b.op("ChangeOrbitSpeed", &HelicopterAIFly::ChangeOrbitSpeed);
  b.field("orbitSpeed", &HelicopterAIFly::orbitSpeed);
  b.field("targetHeight", &HelicopterAIFly::targetHeight);
  b.field("heightSpeed", &HelicopterAIFly::heightSpeed);
  b.field("movementSpeed", &HelicopterAIFly::movementSpeed);
  b.field("targetDistance", &HelicopterAIFly::targetDistance);
}

void HelicopterAIFly::on_start() { invoke("ChangeOrbitSpeed", 1.52f); }

namespace {
// Turns `from` toward `to` by at most `max_degrees`.
glm::quat rotate_towards(glm::quat from, glm::quat to, float max_degrees) {
  // A quaternion and its negative are the same rotation, hence abs; rounding above 1 would make
  // acos return NaN.
  const float dot = std::min(1.0f, std::abs(glm::dot(from, to)));
  const float angle = glm::degrees(2.0f * std::acos(dot));
  if (angle < 1e-6f) return to;
  // With 40 degrees to go and a limit of 10, the fraction is 0.25.
  return glm::slerp(from, to, std::min(1.0f, std::max(0.0f, max_degrees) / angle));
}
}  // namespace

void HelicopterAIFly::on_update() {
  Transform& t = transform();
  // Recomputed every frame, so a bound value does not last.
  targetHeight = t.position().y > -547.0f ? -30.0f : 3.0f;
  if (LevelRules::level_settled()) return;
  PlayerController* player = PlayerController::first_active(world());
  if (!player) return;
  targetObject = &player->transform();
  const float dt = time().delta_time();
  const glm::vec3 p = targetObject->position();

  // The offset follows the helicopter's own nose, so turning swings this point round the player.
  const glm::vec3 desired = p + glm::vec3(0, 1, 0) * targetHeight - t.forward() * targetDistance;
  const glm::vec3 here = t.position();
  glm::vec3 h = here + (desired - here) * std::clamp(heightSpeed * dt, 0.0f, 1.0f);
  // Chasing a low player never takes it into the ground, where it could not be shot.
  h.y = std::max(h.y, ground_height(world(), h.x, h.z) + kHelicopterClearance);
  t.set_position(h);

  const glm::quat want = glm::angleAxis(glm::radians(glm::degrees(std::atan2(h.x - p.x, h.z - p.z))), glm::vec3(0, 1, 0));
  const glm::quat now = t.rotation();
  // Within about 0.16 degrees it snaps to the wanted heading.
  if (std::abs(glm::dot(now, want)) > 0.999999f) t.set_rotation(want);
  else t.set_rotation(rotate_towards(now, want, orbitSpeed * dt));

  t.translate(glm::vec3(0, 0, movementSpeed * dt), Space::Self);
  // Done last, because the forward drift can carry it inside the radius.
  t.set_position(keep_clear(t.position(), p));
}

}  // namespace sky
