#pragma once
// A ground or sea target of a level: the first bullet destroys it. An enemy target goes down as
// a kill ("enemy down"); one of the player's side loses the level.
#include <string>

#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "game/aircraft/hittable.hpp"

namespace sky {

class AudioSource;

class Target : public Hittable {
 public:
  static constexpr const char* kClassName = "Target";

  float health = 100;
  bool IsPlayer = false;
  std::string Explosion = "explosion";  // effect spawned where the target was
  Ref<AudioSource> BlastSound;
  std::string burningParticles;  // optional fire left burning ("" for none)
  Ref<GameObject> burnPoint;
  bool Death = false;
  int hitsTaken = 0;  // bullets that struck it, counted or not

  // What a bullet does on arrival (a round's hit, a collision or a trigger contact alike).
  void struck_by(GameObject& other);
  // A round that strikes it; a missile's blast around it does nothing.
  void take_hit(const Hit& hit) override {
    if (!hit.splash && hit.round && is_active_and_enabled()) struck_by(*hit.round);
  }

  static void bind(Binder<Target>& b);
  void on_collision_enter(const Collision& c) override {
    if (c.other) struck_by(*c.other);
  }
  void on_trigger_enter(GameObject& other) override { struck_by(other); }
};

}  // namespace sky
