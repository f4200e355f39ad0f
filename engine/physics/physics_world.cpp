#include "engine/physics/physics_world.hpp"

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"

namespace sky {
namespace {

bool can_receive(const GameObject* o) { return o && !o->destroy_pending() && o->active_in_hierarchy(); }

void notify(GameObject* receiver, GameObject* other, const ContactEvent& e) {
  if (!can_receive(receiver) || !other) return;
  // Callbacks may add behaviours to this object; those hear the next contact, not this one.
  const size_t n = receiver->behaviours().size();
  for (size_t i = 0; i < n && i < receiver->behaviours().size(); ++i) {
    Behaviour& b = *receiver->behaviours()[i];
    if (!b.is_active_and_enabled()) continue;
    if (e.trigger) b.on_trigger_enter(*other);
    else b.on_collision_enter(Collision{other, e.relative_speed});
    if (!can_receive(receiver)) return;
  }
}

}  // namespace

void dispatch_contact(const ContactEvent& e) {
  GameObject* a = e.a.get();
  GameObject* b = e.b.get();
  if (!a || !b) return;
  GameObject* a_body = e.a_body.get();
  GameObject* b_body = e.b_body.get();
  notify(a, b, e);
  if (a_body && a_body != a) notify(a_body, b, e);
  notify(b, a, e);
  if (b_body && b_body != b) notify(b_body, a, e);
}

void PhysicsWorld::dispatch(std::vector<ContactEvent>& found) {
  // Moments may queue further contacts (a projectile spawned by a hit): those wait a step.
  std::vector<ContactEvent> queued = std::move(queued_);
  queued_.clear();
  for (const auto& e : queued) dispatch_contact(e);
  for (const auto& e : found) dispatch_contact(e);
  found.clear();
}

}  // namespace sky
