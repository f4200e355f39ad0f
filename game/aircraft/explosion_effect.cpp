#include "game/aircraft/explosion_effect.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/aircraft/combat_effects.hpp"
#include "game/content/meshes/game_mesh.hpp"

namespace sky {

void ExplosionEffect::on_start() { world().destroy(&game_object(), lifetime); }

void ExplosionEffect::on_update() {
  age_ += time().delta_time();
  // The core of the fireball swells and is gone in the first moments; the particles around it
  // (fire, smoke, debris) last the effect's lifetime.
  const float t = std::min(1.0f, age_ / kFireballSeconds);
  transform().set_local_scale(glm::vec3((1.5f + 5 * t) * size));
  if (auto* mesh = game_object().get<MeshRenderer>()) {
    mesh->tint.a = std::max(0.0f, 1 - t);
    mesh->set_enabled(t < 1);
  }
}

GameObject& spawn_explosion(World& w, glm::vec3 position, float size) {
  auto& o = w.create_object("Explosion");
  o.transform().set_position(position);
  o.add<MeshRenderer>(mesh(GameMesh::Sphere), glm::vec4(1.0f, 0.55f, 0.15f, 1.0f));
  auto& sound = o.add<AudioSource>("explosion");
  sound.spatial = true;
  sound.play_on_awake = true;
  o.add<ExplosionEffect>().size = size;
  blast_particles(o, size);
  return o;
}

}  // namespace sky
