/*
 * Numbers colliders as they are constructed and registers them with the world's physics, if it has
 * one, while they are enabled.
 */
#include "engine/physics/collider.hpp"

#include <atomic>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace sky {
namespace {
std::atomic<std::uint64_t> next_serial{1};
}

Collider::Collider() : serial_(next_serial++) {}

Rigidbody* Collider::attached_rigidbody() const {
  // A disabled body does not end the search: the walk goes on to the parents.
  for (GameObject* o = &game_object(); o; o = o->parent())
    if (Rigidbody* rb = o->get<Rigidbody>(); rb && rb->is_active_and_enabled()) return rb;
  return nullptr;
}

void Collider::on_enable() {
  if (PhysicsWorld* p = world().physics()) p->add_collider(*this);
}

void Collider::on_disable() {
  if (PhysicsWorld* p = world().physics()) p->remove_collider(*this);
}

}  // namespace sky
