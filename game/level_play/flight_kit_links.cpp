/*
 * Gathers small adapters between level play and the aircraft, camera, physics and menu code. They
 * hold no state of their own: each looks up its target at the call, and those that take a ref or a
 * view do nothing when it is empty.
 */
#include "game/level_play/flight_kit_links.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "game/aircraft/aircraft_factory.hpp"
#include "game/aircraft/flight_model.hpp"
#include "game/aircraft/flight_view.hpp"
#include "game/content/level_catalog.hpp"
#include "game/shared/menu_handoff.hpp"

namespace sky {

Ref<FlightModel> flight_model_of(GameObject& aircraft) { return aircraft.get<FlightModel>(); }

void aircraft_placed(const Ref<FlightModel>& model) {
  if (FlightModel* m = model.get()) m->sync_attitude();
}

void flight_view_follow(World&, GameObject* target) {
  if (FlightView::instance) FlightView::instance->Target = target;
}

void flight_view_back_to_first_camera(FlightView* view) {
  // Without two listed views there is nothing to return from, and an inactive second view leaves
  // the cameras as they are.
  if (!view || view->CamerasList.size() < 2) return;
  GameObject* second = view->CamerasList[1].get();
  if (!second || !second->active_in_hierarchy()) return;
  if (Camera* c = second->get<Camera>()) c->set_enabled(false);
  if (GameObject* first = view->CamerasList[0].get())
    if (Camera* c = first->get<Camera>()) c->set_enabled(true);
}

GameObject& make_player_aircraft(World& w, int index, GameObject* parent) {
  GameObject& o = spawn_player_aircraft(w, index, parent);
  // Handed over switched off, so the caller can place it first and must activate it itself.
  o.set_active(false);
  return o;
}

GameObject& make_enemy(World& w, const LevelPlacement& p, GameObject* parent) {
  const auto kind = enemy_kind_from_name(p.kind);
  if (!kind) {
    // The level loader only lets known kinds through; this is a mismatch between the two lists.
    Log::error("no enemy kind \"" + p.kind + "\": placing a helicopter");
  }
  // An unknown kind still yields an enemy, so the caller always gets a valid reference.
  return spawn_enemy(w, kind.value_or(EnemyKind::Helicopter), parent, p.position, p.heading);
}

int push_bodies_in_radius(World& w, glm::vec3 centre, float radius, float power, float upwards) {
  PhysicsWorld* physics = w.physics();
  // Without a physics world nothing is pushed and the count is 0.
  if (!physics) return 0;
  int pushed = 0;
  for (Collider* c : physics->overlap_sphere(centre, radius, false)) {
    // Colliders without a body are neither pushed nor counted. A body with three colliders in the
    // radius is pushed three times and adds 3 to the result.
    Rigidbody* rb = c ? c->attached_rigidbody() : nullptr;
    if (!rb) continue;
    rb->add_explosion_force(power, centre, radius, upwards);
    ++pushed;
  }
  return pushed;
}

void set_forward_speed(const Ref<FlightModel>& model, float speed) {
  if (FlightModel* m = model.get()) m->ForwardSpeed = speed;
}

void set_menu_from_gameplay() { menu_handoff::fromgamePlay = true; }

}  // namespace sky
