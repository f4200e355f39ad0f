#pragma once
// What the game needs of physics: one fixed step that also reports contacts and trigger entries
// to the behaviours involved, the registration of bodies and colliders as they come alive, and
// ray and sphere queries. A backend implements it; components never see the backend's types.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object_ref.hpp"

namespace sky {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* object = nullptr;      // the collider's object
  Rigidbody* rigidbody = nullptr;    // the body the collider belongs to, if any
  glm::vec3 point{0.0f};
  glm::vec3 normal{0, 1, 0};
  float distance = 0;
};

// A contact or trigger entry, reported once when it begins. `a` and `b` are the objects of the
// two colliders; `a_body` / `b_body` the objects of their rigidbodies when those differ (a
// collider on a child of a body reports to both).
struct ContactEvent {
  Ref<GameObject> a, b;
  Ref<GameObject> a_body, b_body;
  float relative_speed = 0;
  bool trigger = false;
};

class PhysicsWorld {
 public:
  virtual ~PhysicsWorld() = default;

  // Advances the simulation by `dt` seconds, then calls on_collision_enter / on_trigger_enter
  // on the behaviours of both objects of every contact that began in this step.
  virtual void step(float dt) = 0;

  // Components register when they become active and enabled, and unregister when disabled or
  // destroyed. A collider belongs to the nearest registered rigidbody on its object or above it;
  // triggers and colliders without one are fixed in place where their transform puts them.
  virtual void add_collider(Collider& c) = 0;
  virtual void remove_collider(Collider& c) = 0;
  virtual void add_rigidbody(Rigidbody& rb) = 0;
  virtual void remove_rigidbody(Rigidbody& rb) = 0;

  // The first solid collider along the ray within `max_distance`; colliders on `ignore` or
  // below it are skipped (the shooter's own aircraft), triggers unless `hit_triggers`.
  virtual std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float max_distance,
                                            const GameObject* ignore = nullptr, bool hit_triggers = false) = 0;
  // Every collider touching the sphere, each once, in a stable order.
  virtual std::vector<Collider*> overlap_sphere(glm::vec3 centre, float radius, bool hit_triggers = true) = 0;

  virtual glm::vec3 gravity() const = 0;

  // A contact found outside the solver (a projectile sweeping its path) is reported with the
  // contacts of the next step, in the order queued, before those the solver found.
  void queue_contact(ContactEvent e) { queued_.push_back(std::move(e)); }

 protected:
  // Calls the moments of both sides of every event, queued ones first; clears both lists.
  void dispatch(std::vector<ContactEvent>& found);

 private:
  std::vector<ContactEvent> queued_;
};

// Calls the contact moments of one event on every enabled behaviour of the receiving objects.
void dispatch_contact(const ContactEvent& e);

}  // namespace sky
