#pragma once
// An invisible spawn marker of a level; it counts frames and spawns nothing.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace sky {

class Spawner : public Behaviour {
 public:
  static constexpr const char* kClassName = "Spawner";
  Ref<Behaviour> Objectman;
  float timeSpawn = 0;
  float timeSpawnMax = 0;  // not applied
  int enemyCount = 0;      // not applied
  float radian = 0;        // not applied

  void on_start() override {
    if (MeshRenderer* r = game_object().get<MeshRenderer>()) r->set_enabled(false);
  }
  void on_update() override { timeSpawn += 1; }
  static void bind(Binder<Spawner>& b) { b.field("timeSpawn", &Spawner::timeSpawn); }
};

}  // namespace sky
