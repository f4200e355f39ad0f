#pragma once
// A ground or sea target of a level: the first bullet destroys it. An enemy target counts as a
// kill; one of the player's side loses the level.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class AudioSource;

class Target : public Behaviour {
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

  // What a bullet does on arrival (collision or trigger contact alike).
  void struck_by(GameObject& other);

  static void bind(Binder<Target>& b);
  void on_collision_enter(const Collision& c) override {
    if (c.other) struck_by(*c.other);
  }
  void on_trigger_enter(GameObject& other) override { struck_by(other); }
};

}  // namespace sky
