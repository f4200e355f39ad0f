#pragma once
// Whatever a round or a blast can hit: an aircraft's damage handling, a level's ground target.
// A projectile delivers each hit once, here, to the first hittable behaviour on the struck
// collider's object or above it; there is no second delivery through the contact moments.
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"

namespace sky {

struct Hit {
  GameObject* round = nullptr;     // the projectile; its tag tells the side ("Bullet": the player's)
  GameObject* attacker = nullptr;  // the aircraft that fired it
  int damage = 0;
  bool player_side = true;
  bool splash = false;  // caught in a missile's blast rather than struck
};

class Hittable : public Behaviour {
 public:
  virtual void take_hit(const Hit& hit) = 0;
};

// The hittable behaviour of `o` or of its nearest ancestor that has one; null when none has.
inline Hittable* hittable_of(GameObject* o) {
  for (; o; o = o->parent())
    if (Hittable* h = o->get<Hittable>()) return h;
  return nullptr;
}

}  // namespace sky
