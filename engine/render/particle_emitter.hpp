#pragma once
// Simple camera-facing particles for explosions, smoke, fire, muzzle flashes and the trails of
// fast projectiles. Simulated on the CPU every frame in world space; nothing here is physics.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/render/render_list.hpp"

namespace sky {

class ParticleEmitter : public Behaviour {
 public:
  static constexpr const char* kClassName = "ParticleSystem";

  enum class Preset { Explosion, Smoke, Fire, MuzzleFlash, Trail, Sparks };
  static ParticleEmitter& add_preset(GameObject& o, Preset p);

  bool emitting = true;
  float rate = 0;          // particles per second while emitting
  int burst = 0;           // particles released at once when it starts
  float lifetime = 1;      // seconds
  float speed = 5;         // initial speed, metres per second
  float spread = 1;        // 0 straight along the object's forward, 1 any direction
  glm::vec3 gravity{0, 0, 0};
  float drag = 0;          // fraction of speed lost per second
  float start_size = 1, end_size = 2;
  glm::vec4 start_colour{1, 0.8f, 0.3f, 1}, end_colour{0.3f, 0.3f, 0.3f, 0};
  bool additive = false;
  int max_particles = 256;

  void emit(int count);
  size_t live_count() const { return particles_.size(); }
  void append_particles(std::vector<Particle>& out) const;

  void on_start() override;
  void on_update() override;

 private:
  struct P {
    glm::vec3 pos, vel;
    float age;
  };
  float next_random();  // 0..1, the emitter's own sequence so effects never shift the game's dice
  std::vector<P> particles_;
  float carry_ = 0;
  uint32_t seed_ = 0x9E3779B9u;
};

}  // namespace sky
