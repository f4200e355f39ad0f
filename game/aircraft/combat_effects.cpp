/*
 * Builds short-lived visuals by adding preset particle emitters or a line to an object and then
 * adjusting their fields. Muzzle flashes and impact sparks get an object of their own with a timed
 * end, while tracers, blasts and wreck fires sit on the object passed in. A missile's trail is a
 * child object, which leave_smoke_trail unhooks so that it can outlast the missile. tracer_follow
 * does nothing on a round that add_tracer has not prepared.
 */
#include "game/aircraft/combat_effects.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/world.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_emitter.hpp"

namespace sky {
namespace {

// leave_smoke_trail finds the child by this name, so it must match the one add_smoke_trail
// creates.
constexpr const char* kTrailName = "SmokeTrail";
constexpr float kTracerLength = 28;  // metres of streak behind a round

GameObject& effect_object(World& w, const char* name, glm::vec3 position, float lifetime) {
  auto& o = w.create_object(name);
  o.transform().set_position(position);
  w.destroy(&o, lifetime);
  return o;
}

// Changes the emitter in place. A size or speed assigned afterwards replaces the scaled value,
// which is why blast_particles multiplies by size again in its own assignments.
ParticleEmitter& scaled(ParticleEmitter& e, float size) {
  e.start_size *= size;
  e.end_size *= size;
  e.speed *= size;
  return e;
}

}  // namespace

void muzzle_flash(World& w, glm::vec3 position, glm::vec3 direction, bool missile) {
  auto& o = effect_object(w, "MuzzleFlash", position, 0.3f);
  // A direction of almost no length (below 0.0001, compared here as a square) gives nothing to aim
  // at, so the object keeps its rotation.
  if (glm::dot(direction, direction) > 1e-8f) o.transform().look_at(position + direction);
  auto& e = ParticleEmitter::add_preset(o, ParticleEmitter::Preset::MuzzleFlash);
  if (missile) {
    // The rocket motor lighting: bigger and longer than a gun's flash, with a puff of smoke.
    e.burst = 8, e.lifetime = 0.15f, e.start_size = 2.2f, e.end_size = 0.8f;
    auto& puff = ParticleEmitter::add_preset(o, ParticleEmitter::Preset::Smoke);
    // With emitting off only the burst is left, which makes a single puff and not a steady stream.
    puff.emitting = false, puff.burst = 6, puff.lifetime = 0.25f;
  } else {
    e.start_size = 1.4f;
  }
}

void add_tracer(GameObject& round, bool player_side) {
  auto& line = round.add<LineRenderer>();
  // Ours glow yellow-white, theirs red, so incoming fire reads at a glance.
  line.colour = player_side ? glm::vec4(1.0f, 0.9f, 0.45f, 0.95f) : glm::vec4(1.0f, 0.3f, 0.2f, 0.95f);
  line.width = 0.45f;
  // Both ends start at the round, so the streak has no length until the first tracer_follow.
  line.from = line.to = round.transform().position();
}

void tracer_follow(GameObject& round, glm::vec3 position, glm::vec3 velocity, float travelled) {
  LineRenderer* line = round.get<LineRenderer>();
  if (!line) return;
  const float speed = glm::length(velocity);
  line->to = position;
  // The streak is never longer than the distance flown, so it does not reach back behind the
  // muzzle: after 10 m it is 10 m long, and from 28 m on it stays at 28. A round that hardly moves
  // has no usable direction, and dividing by its speed could blow up, so the streak shrinks to a
  // point.
  line->from = speed > 1e-3f ? position - velocity / speed * std::min(kTracerLength, travelled) : position;
}

void add_smoke_trail(GameObject& missile) {
  World& w = missile.world();
  // The emitters go on a child and not on the missile itself, so that the trail can be detached
  // later.
  auto& o = w.create_object(kTrailName, &missile);
  auto& e = ParticleEmitter::add_preset(o, ParticleEmitter::Preset::Trail);
  // About 80 x 1.6 = 128 particles are alive at once, which the cap of 200 leaves room for;
  // raising rate or lifetime may need a higher cap.
  e.rate = 80, e.lifetime = 1.6f, e.max_particles = 200;
  auto& glow = ParticleEmitter::add_preset(o, ParticleEmitter::Preset::Fire);
  glow.rate = 40, glow.lifetime = 0.12f, glow.start_size = 0.9f, glow.end_size = 0.2f, glow.gravity = {0, 0, 0};
}

// Must run before the missile is destroyed, while the trail is still among its children. A missile
// without a trail is left as it is.
void leave_smoke_trail(GameObject& missile) {
  for (GameObject* c : missile.children()) {
    if (c->name() != kTrailName) continue;
    // Detaching can alter the list of children being walked, so the loop returns once this one
    // child is dealt with.
    c->set_parent(nullptr, true);
    for (auto& b : c->behaviours())
      if (auto* e = dynamic_cast<ParticleEmitter*>(b.get())) e->emitting = false;
    // The delay must stay above the trail's particle lifetime of 1.6 s, or the last smoke would
    // vanish abruptly.
    missile.world().destroy(c, 1.8f);  // the smoke already out thins away
    return;
  }
}

void impact_sparks(World& w, glm::vec3 position) {
  auto& o = effect_object(w, "ImpactSparks", position, 0.6f);
  auto& e = ParticleEmitter::add_preset(o, ParticleEmitter::Preset::Sparks);
  e.burst = 10, e.start_size = 0.7f, e.end_size = 0.2f;
}

void blast_particles(GameObject& blast, float size) {
  // Fire first, then the smoke it leaves, debris flung out and falling, and a flash of light
  // that fills the sky around it for a moment.
  // Fire that covers the sky behind it (light added on a bright sky washes out to white), with
  // a small glowing core.
  auto& fire = scaled(ParticleEmitter::add_preset(blast, ParticleEmitter::Preset::Explosion), size);
  fire.burst = 70, fire.start_colour = {1, 0.55f, 0.12f, 1}, fire.end_colour = {0.3f, 0.1f, 0.05f, 0};
  auto& core = scaled(ParticleEmitter::add_preset(blast, ParticleEmitter::Preset::Fire), size);
  core.emitting = false, core.burst = 24, core.speed = 6 * size, core.spread = 1, core.start_size = 3 * size;
  auto& smoke = scaled(ParticleEmitter::add_preset(blast, ParticleEmitter::Preset::Smoke), size);
  smoke.emitting = false, smoke.burst = 30, smoke.lifetime = 3.0f, smoke.speed = 4 * size, smoke.spread = 1;
  smoke.start_colour = {0.2f, 0.18f, 0.17f, 0.85f};
  auto& debris = scaled(ParticleEmitter::add_preset(blast, ParticleEmitter::Preset::Sparks), size);
  // Additive drawing is turned off because dark colours added to a bright sky would hardly show.
  debris.burst = 28, debris.lifetime = 1.4f, debris.speed = 26 * size, debris.start_colour = {0.25f, 0.2f, 0.18f, 1};
  debris.end_colour = {0.1f, 0.1f, 0.1f, 0.6f}, debris.additive = false, debris.start_size = 0.8f * size;
  // The flash skips scaled() since its speed and both sizes are set outright: a blast of size 1.5
  // grows it from 13.5 to 24.
  auto& flash = ParticleEmitter::add_preset(blast, ParticleEmitter::Preset::MuzzleFlash);
  flash.burst = 1, flash.lifetime = 0.15f, flash.speed = 0, flash.start_size = 9 * size, flash.end_size = 16 * size;
  flash.start_colour = {1, 0.9f, 0.6f, 0.8f}, flash.end_colour = {1, 0.5f, 0.1f, 0};
}

// Here emitting is left as the presets have it and rates are set in place of bursts, for a steady
// plume. At 22 per second and 3.5 s each, some 77 smoke particles are alive, well under the cap of
// 160.
void burning(GameObject& wreck, float size) {
  auto& fire = scaled(ParticleEmitter::add_preset(wreck, ParticleEmitter::Preset::Fire), size);
  fire.rate = 45;
  auto& smoke = scaled(ParticleEmitter::add_preset(wreck, ParticleEmitter::Preset::Smoke), size);
  smoke.rate = 22, smoke.lifetime = 3.5f, smoke.start_colour = {0.15f, 0.14f, 0.13f, 0.8f}, smoke.max_particles = 160;
}

}  // namespace sky
