/*
 * Simulates particles on the CPU and turns them into draw records. The presets only set fields;
 * on_start then releases the burst, and on_update moves the live particles before it emits new
 * ones. Size and colour are not stored per particle but worked out from its age when the records
 * are appended.
 */
#include "engine/render/particle_emitter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace sky {

// Fields a case leaves out keep their defaults. The one-shot presets switch emitting off and rely
// on the burst alone.
ParticleEmitter& ParticleEmitter::add_preset(GameObject& o, Preset p) {
  auto& e = o.add<ParticleEmitter>();
  switch (p) {
    case Preset::Explosion:
      e.emitting = false, e.burst = 60, e.lifetime = 1.2f, e.speed = 14, e.drag = 2.5f, e.start_size = 2.5f,
      e.end_size = 7, e.start_colour = {1, 0.75f, 0.25f, 1}, e.end_colour = {0.25f, 0.22f, 0.2f, 0}, e.gravity = {0, 2, 0};
      break;
    case Preset::Smoke:
      e.rate = 14, e.lifetime = 2.5f, e.speed = 2, e.spread = 0.4f, e.start_size = 1.5f, e.end_size = 6,
      e.start_colour = {0.35f, 0.33f, 0.32f, 0.7f}, e.end_colour = {0.5f, 0.5f, 0.5f, 0}, e.gravity = {0, 3, 0};
      break;
    case Preset::Fire:
      e.rate = 30, e.lifetime = 0.8f, e.speed = 3, e.spread = 0.3f, e.start_size = 1.6f, e.end_size = 0.4f,
      e.start_colour = {1, 0.6f, 0.15f, 1}, e.end_colour = {0.8f, 0.15f, 0.05f, 0}, e.gravity = {0, 6, 0}, e.additive = true;
      break;
    case Preset::MuzzleFlash:
      e.emitting = false, e.burst = 4, e.lifetime = 0.06f, e.speed = 10, e.spread = 0.1f, e.start_size = 0.9f,
      e.end_size = 0.3f, e.start_colour = {1, 0.9f, 0.5f, 1}, e.end_colour = {1, 0.5f, 0.1f, 0}, e.additive = true;
      break;
    case Preset::Trail:
      e.rate = 60, e.lifetime = 0.9f, e.speed = 0.5f, e.spread = 1, e.start_size = 0.6f, e.end_size = 2.2f,
      e.start_colour = {0.95f, 0.95f, 0.95f, 0.6f}, e.end_colour = {0.8f, 0.8f, 0.8f, 0};
      break;
    case Preset::Sparks:
      e.emitting = false, e.burst = 16, e.lifetime = 0.4f, e.speed = 18, e.start_size = 0.3f, e.end_size = 0.1f,
      e.start_colour = {1, 0.9f, 0.4f, 1}, e.end_colour = {1, 0.4f, 0.1f, 0}, e.gravity = {0, -9.8f, 0}, e.additive = true;
      break;
  }
  return e;
}

// A xorshift step: a zero seed would stay zero. The low 24 bits fit a float exactly, so both 0 and
// 1 can come out.
float ParticleEmitter::next_random() {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return static_cast<float>(seed_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void ParticleEmitter::on_start() {
  seed_ ^= static_cast<uint32_t>(game_object().id() * 2654435761u);
  if (burst > 0) emit(burst);
}

void ParticleEmitter::emit(int count) {
  const glm::vec3 origin = transform().position();
  const glm::vec3 fwd = transform().forward();
  // At max_particles the rest of the request is dropped, not queued.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < max_particles; ++i) {
    glm::vec3 dir{next_random() * 2 - 1, next_random() * 2 - 1, next_random() * 2 - 1};
    // A vector this close to zero has no usable direction to normalise.
    if (glm::dot(dir, dir) < 1e-6f) dir = fwd;
    dir = glm::normalize(glm::mix(fwd, glm::normalize(dir), spread));
    // Launch speed varies from half to full: a speed of 14 gives 7 to 14.
    particles_.push_back({origin, dir * speed * (0.5f + 0.5f * next_random()), 0});
  }
}

void ParticleEmitter::on_update() {
  const float dt = time().delta_time();
  for (auto& p : particles_) {
    p.age += dt;
    p.vel += gravity * dt;
    // Drag 2.5 over a 0.1 s frame keeps 0.75 of the velocity; the clamp stops a long frame from
    // reversing it.
    p.vel *= std::max(0.0f, 1 - drag * dt);
    p.pos += p.vel * dt;
  }
  // Expired particles go before the new ones come, which frees room under the cap.
  std::erase_if(particles_, [&](const P& p) { return p.age >= lifetime; });
  if (emitting && rate > 0) {
    // The fraction is carried over: rate 14 over 0.1 s gives 1.4, so one particle now and 0.4
    // kept. Without it, rates below one per frame would emit nothing.
    carry_ += rate * dt;
    const int n = static_cast<int>(carry_);
    carry_ -= static_cast<float>(n);
    emit(n);
  }
}

void ParticleEmitter::append_particles(std::vector<Particle>& out) const {
  for (const auto& p : particles_) {
    const float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
    out.push_back({p.pos, start_size + (end_size - start_size) * t, glm::mix(start_colour, end_colour, t), additive});
  }
}

}  // namespace sky
