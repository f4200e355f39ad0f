#include "game/aircraft/helicopter_ai_fly_for_base.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "game/aircraft/ground_clearance.hpp"
#include "game/aircraft/keep_clear.hpp"
#include "game/aircraft/level_rules.hpp"
#include "game/aircraft/player_controller.hpp"

namespace sky {

void HelicopterAIFlyForBase::on_update() {
  if (LevelRules::level_settled()) return;
  PlayerController* player = PlayerController::first_active(world());
  if (!player) return;
  targetObject = &player->transform();
  Transform& t = transform();
  const float k = std::clamp(time().delta_time(), 0.0f, 1.0f);
  const glm::vec3 p = targetObject->position();
  const float d = glm::length(t.position() - p);
  auto ease_position = [&](float height) {
    const glm::vec3 here = t.position();
    glm::vec3 next = here + (glm::vec3(here.x, height, here.z) - here) * k;
    // Sinking toward 700 below the player stops above the ground, where it can still be shot.
    next.y = std::max(next.y, ground_height(world(), next.x, next.z) + kHelicopterClearance);
    t.set_position(next);
  };
  auto ease_scale = [&](float s) { t.set_local_scale(t.local_scale() + (glm::vec3(s) - t.local_scale()) * k); };

  // Every rule is tested on the same distance, in order; all bounds are strict.
  if (d > 800) {
    if (t.local_position().y > 20) ease_position(p.y - 700);
    ease_scale(0.7f);
  }
  if (d > 500 && d < 800) ease_scale(0.45f);
  if (d > 400 && d < 500) ease_scale(0.4f);
  if (d < 400) ease_scale(0.35f);
  if (d < 100) ease_position(t.local_position().y > 20 ? p.y - 70 : p.y + 70);
  if (d > 100 && d < 700) ease_position(p.y);
  t.set_position(keep_clear(t.position(), p));
  t.look_at(p);
}

}  // namespace sky
