#pragma once
// A behaviour class's class-wide `instance`, held per world. The game's code reads and sets it
// as the plain pointer it stands for (`LevelManager::Instance->curLevel`, `instance = this`),
// but each world keeps its own: reading gives the live instance of the world whose frame,
// scene build or teardown is under way on this thread (between frames, the world made last or
// the one a `World::Scope` names). So two worlds side by side, a test's or a reloaded scene's,
// never reach each other's behaviours.
#include <cstddef>

#include "engine/core/world.hpp"

namespace sky {

template <class T>
class WorldInstance {
 public:
  T* get() const {
    const World* w = World::current();
    return w ? static_cast<T*>(w->instance_slot(this)) : nullptr;
  }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }

  // Setting it from a behaviour files it under that behaviour's own world.
  WorldInstance& operator=(T* p) {
    if (World* w = p ? &p->world() : World::current()) w->set_instance_slot(this, p);
    return *this;
  }
  WorldInstance& operator=(std::nullptr_t) {
    if (World* w = World::current()) w->set_instance_slot(this, nullptr);
    return *this;
  }
};

}  // namespace sky
