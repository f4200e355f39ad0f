#include "game/aircraft/explosion_effect.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/content/meshes/game_mesh.hpp"

namespace sky {

void ExplosionEffect::on_start() { world().destroy(&game_object(), lifetime); }

void ExplosionEffect::on_update() {
  age_ += time().delta_time();
  const float grow = 2 + 10 * std::min(1.0f, age_ / (lifetime * 0.5f));
  transform().set_local_scale(glm::vec3(grow * size));
  if (auto* mesh = game_object().get<MeshRenderer>()) mesh->tint.a = std::max(0.0f, 1 - age_ / lifetime);
}

GameObject& spawn_explosion(World& w, glm::vec3 position, float size) {
  auto& o = w.create_object("Explosion");
  o.transform().set_position(position);
  o.add<MeshRenderer>(mesh(GameMesh::Sphere), glm::vec4(1.0f, 0.55f, 0.15f, 1.0f));
  auto& sound = o.add<AudioSource>("explosion");
  sound.spatial = true;
  sound.play_on_awake = true;
  o.add<ExplosionEffect>().size = size;
  return o;
}

}  // namespace sky
