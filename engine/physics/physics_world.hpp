#pragma once
// What the frame loop needs of physics: one fixed step that also reports contacts and trigger
// entries to the behaviours involved. Headless tests without physics use no world at all.
namespace sky {

class PhysicsWorld {
 public:
  virtual ~PhysicsWorld() = default;
  // Advances the simulation by `dt` seconds, then calls on_collision_enter / on_trigger_enter.
  virtual void step(float dt) = 0;
};

}  // namespace sky
