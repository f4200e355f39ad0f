/*
 * Hits come in through ApplyDamage and impacts through on_collision_enter; both lower HP and call
 * Dead once it is 0 or less. Dead leaves the wreck, announces an enemy's loss, spawns the blast,
 * runs the death callbacks and finally destroys the object. The dead flag closes both entrances,
 * so this sequence runs once. on_update only serves the player's display.
 */
#include "game/aircraft/damage_manager.hpp"

#include <algorithm>

#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "game/aircraft/explosion_effect.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/aircraft/flight_on_dead.hpp"
#include "game/aircraft/flight_view.hpp"
#include "game/aircraft/player_marker.hpp"
#include "game/aircraft/wreck.hpp"
#include "game/events/enemy_down.hpp"
#include "game/events/player_hit.hpp"
#include "game/player_data/statistics.hpp"

namespace sky {

void DamageManager::bind(Binder<DamageManager>& b) {
  b.field("HP", &DamageManager::HP);
  b.field("totalhealth", &DamageManager::totalhealth);
  b.field("dead", &DamageManager::dead);
}

bool DamageManager::is_player() const { return game_object().get<PlayerMarker>() != nullptr; }

void DamageManager::ApplyDamage(int damage, GameObject* attacker, bool from_player_side) {
  // The two sides being equal means friendly fire: a player-side round on the player, or an enemy
  // round on an enemy.
  if (dead || damage <= 0 || from_player_side == is_player()) return;
  HP -= damage;
  // Without an attacker the player's own position stands in as the source. The event goes out
  // before the death check, so the fatal hit is announced too.
  if (is_player()) player_hit(world()).emit(PlayerHit{attacker ? attacker->transform().position() : transform().position(), damage});
  if (HP <= 0) Dead(attacker);
}

void DamageManager::on_collision_enter(const Collision& c) {
  if (dead || !c.other || CrashDamage <= 0 || c.relative_speed <= CrashSpeed) return;
  // The part that was struck may be a child of an aircraft, so the whole chain of parents is
  // searched for a DamageManager.
  for (GameObject* o = c.other; o; o = o->parent())
    if (o->get<DamageManager>()) return;
  // The cast drops fractions, and the added 1 makes every crash above the limit cost something.
  // With the defaults, 30 m/s costs (30 - 20) * 2 + 1 = 21 points and 20.3 m/s costs 1.
  HP -= static_cast<int>((c.relative_speed - CrashSpeed) * CrashDamage) + 1;
  if (HP <= 0) Dead(c.other);
}

void DamageManager::Dead(GameObject* killer) {
  // Set before anything else, so that damage arriving during the steps below cannot start a second
  // death.
  dead = true;
  const glm::vec3 pos = transform().position();
  if (WreckMesh) {
    // The wreck carries on the way the aircraft was going, slowed by the blast, and falls.
    glm::vec3 v{0, -2, 0};
    // An aircraft doing 50 forward leaves a wreck doing 30 forward and 2 upward. With no
    // rigidbody, or a kinematic one, the wreck just starts downward at 2.
    if (Rigidbody* rb = game_object().get<Rigidbody>(); rb && !rb->is_kinematic) v = rb->velocity() * 0.6f + glm::vec3(0, 2, 0);
    GameObject& wreck = spawn_wreck(world(), WreckMesh, pos, transform().rotation(), ExplosionSize, v);
    // The player's loss plays out on screen: the chase camera follows the burning wreck down
    // until the failed panel comes up.
    if (is_player())
      if (FlightView* view = FlightView::instance) view->Target = &wreck;
  }
  // (the radar stops drawing an enemy by itself once it is destroyed)
  if (!is_player()) enemy_down(world()).emit(EnemyDown{&game_object(), EnemyDown::Kind::Aircraft});
  spawn_explosion(world(), pos, ExplosionSize);
  // The callbacks may sit on the aircraft or on its children, and they are gathered in full before
  // the first one runs.
  std::vector<FlightOnDead*> callbacks;
  game_object().get_all_in_children(callbacks);
  for (FlightOnDead* f : callbacks) f->OnDead(killer);
  // Destruction comes last because the callbacks and the steps above still use this object.
  world().destroy(&game_object());
}

void DamageManager::on_update() {
  if (is_player()) show_health();
}

void DamageManager::show_health() {
  if (totalhealth <= 0) {
    Log::once("DamageManager.totalhealth", "DamageManager: totalhealth is not above 0; no health shown");
    return;
  }
  // HP can end up below 0 after a heavy hit: -20 of 100 gives a ratio of 0, an empty bar. The
  // upper clamp covers HP set above totalhealth.
  const float ratio = std::clamp(static_cast<float>(HP) / totalhealth, 0.0f, 1.0f);
  // The tag search runs only while no bar is held, and is repeated on later updates until one
  // turns up.
  if (!health_bar_) health_bar_ = world().find_with_tag("HealthBar");
  if (GameObject* bar = health_bar_.get())
    if (Image* img = bar->get<Image>()) img->fill_amount = ratio;
  if (Statistics* stats = Statistics::instance) stats->Healthh(ratio * 100);
}

}  // namespace sky
