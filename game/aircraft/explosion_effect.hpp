#pragma once
// The fireball and bang of a destroyed aircraft or a missile blast: a sphere that swells and is
// gone after a second, with the explosion sound played once.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"

namespace sky {

class World;

class ExplosionEffect : public Behaviour {
 public:
  static constexpr const char* kClassName = "ExplosionEffect";
  float lifetime = 1.2f;
  float size = 1;

  void on_start() override;
  void on_update() override;

 private:
  float age_ = 0;
};

// Spawns the effect at `position`; `size` scales the fireball (1 for a missile blast).
GameObject& spawn_explosion(World& w, glm::vec3 position, float size);

}  // namespace sky
