#pragma once
// Hit points of an aircraft. When they run out the aircraft leaves a falling wreck and a blast;
// an enemy's destruction is announced as "enemy down" (coins, counter and statistics hear it),
// the player's ends the level through its death callback. On the player's aircraft it also
// keeps the health bar and the health statistic up to date.
#include "engine/core/object_ref.hpp"
#include "engine/render/mesh_registry.hpp"
#include "game/aircraft/hittable.hpp"

namespace sky {

class DamageManager : public Hittable {
 public:
  static constexpr const char* kClassName = "DamageManager";
  int HP = 100;
  float totalhealth = 100;
  bool dead = false;
  MeshHandle WreckMesh;  // drawn falling after the blast
  float ExplosionSize = 1.5f;
  // Hitting the ground, a building or a target faster than this (metres per second) hurts, by
  // CrashDamage per unit beyond it. Touching another aircraft does not: the pilots steer clear.
  float CrashSpeed = 20;
  float CrashDamage = 2;  // 0: the aircraft never takes crash damage

  static void bind(Binder<DamageManager>& b);

  // Damage from the other side only: rounds of an aircraft's own side pass it by.
  void ApplyDamage(int damage, GameObject* attacker, bool from_player_side);
  void take_hit(const Hit& hit) override { ApplyDamage(hit.damage, hit.attacker, hit.player_side); }
  // The aircraft marked as the player's (it carries the player marker).
  bool is_player() const;

  void on_update() override;
  void on_collision_enter(const Collision& c) override;

 private:
  void Dead(GameObject* killer);
  void show_health();
  Ref<GameObject> health_bar_;
};

}  // namespace sky
