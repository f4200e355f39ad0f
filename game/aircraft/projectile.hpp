#pragma once
// A gun round or a missile in flight. It sweeps its path with a ray every physics step, so fast
// rounds never pass through a target between steps; a hit is delivered once, to whatever
// hittable was struck (an aircraft's damage handling, a level's target), and a missile also
// blasts everything around it.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class World;

struct ProjectileShot {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0, 0, 1};
  float speed = 600;
  int damage = 10;
  float range = 800;
  bool missile = false;
  float blast_radius = 0;
  float turn_rate = 90;
  bool player_side = true;
  GameObject* owner = nullptr;   // never hit; its velocity is inherited
  GameObject* target = nullptr;  // a missile homes on it
};

class Projectile : public Behaviour {
 public:
  static constexpr const char* kClassName = "Projectile";
  // Tags of the two sides' rounds. Only the player's are "Bullet": enemy fire never counts as
  // the player destroying a target.
  static constexpr const char* kPlayerTag = "Bullet";
  static constexpr const char* kEnemyTag = "EnemyBullet";

  glm::vec3 velocity{0.0f};
  int damage = 10;
  float life = 1;  // seconds left
  bool missile = false;
  float blast_radius = 0;
  float blast_power = 200;
  float turn_rate = 90;
  bool player_side = true;
  Ref<GameObject> owner;
  Ref<GameObject> target;

  static GameObject& launch(World& w, const ProjectileShot& shot);

  void on_fixed_update() override;

 private:
  void impact(GameObject* hit_object, glm::vec3 point);
  bool spent_ = false;
  float travelled_ = 0;  // metres flown: a tracer never streaks back past the muzzle
};

}  // namespace sky
