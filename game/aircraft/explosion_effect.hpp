#pragma once
// The fireball and bang of a destroyed aircraft or a missile blast: a bright core that swells
// and is gone in half a second, fire, smoke and debris around it, the explosion sound once.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"

namespace sky {

class World;

class ExplosionEffect : public Behaviour {
 public:
  static constexpr const char* kClassName = "ExplosionEffect";
  static constexpr float kFireballSeconds = 0.5f;
  float lifetime = 3.2f;  // long enough for the smoke to thin out
  float size = 1;

  void on_start() override;
  void on_update() override;

 private:
  float age_ = 0;
};

// Spawns the effect at `position`; `size` scales the fireball (1 for a missile blast).
GameObject& spawn_explosion(World& w, glm::vec3 position, float size);

}  // namespace sky
