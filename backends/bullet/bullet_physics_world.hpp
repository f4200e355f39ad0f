#pragma once
// The physics world on Bullet. Bodies and colliders register from their components; before
// every step the component state (pose, velocity, forces, shape) is handed to Bullet, after it
// the poses and velocities of dynamic bodies come back and the contacts that began are
// dispatched. One fixed step per call (stepSimulation(dt, 0)): with fixed compiler flags two
// identical runs give the same numbers bit for bit.
#include <memory>

#include "engine/physics/physics_world.hpp"

namespace sky {

class BulletPhysicsWorld final : public PhysicsWorld {
 public:
  BulletPhysicsWorld();
  ~BulletPhysicsWorld() override;
  BulletPhysicsWorld(const BulletPhysicsWorld&) = delete;
  BulletPhysicsWorld& operator=(const BulletPhysicsWorld&) = delete;

  void step(float dt) override;
  void add_collider(Collider& c) override;
  void remove_collider(Collider& c) override;
  void add_rigidbody(Rigidbody& rb) override;
  void remove_rigidbody(Rigidbody& rb) override;
  std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float max_distance,
                                    const GameObject* ignore = nullptr, bool hit_triggers = false) override;
  std::vector<Collider*> overlap_sphere(glm::vec3 centre, float radius, bool hit_triggers = true) override;
  glm::vec3 gravity() const override;
  void set_gravity(glm::vec3 g);

  // Bullet objects in the world (bodies plus fixed colliders and triggers), for tests and benches.
  int collision_object_count();
  // Pairs of Bullet objects whose bounds overlap after the last step and that may collide.
  int overlapping_pair_count() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sky
