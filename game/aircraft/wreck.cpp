/*
 * Builds a falling wreck and moves it until it meets the surface or its lifetime ends. Each fixed
 * step adds gravity to the velocity and tests the next position before moving there.
 */
#include "game/aircraft/wreck.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/aircraft/combat_effects.hpp"
#include "game/aircraft/explosion_effect.hpp"

namespace sky {

void Wreck::on_start() { world().destroy(&game_object(), lifetime); }

void Wreck::on_fixed_update() {
  const float dt = time().delta_time();
  velocity.y -= 9.81f * dt;
  Transform& t = transform();
  glm::vec3 p = t.position() + velocity * dt;
  const TerrainHandle ground = TerrainCollider::active_terrain(world());
  // Taking the higher of ground and sea makes a wreck over water burst at the surface. The
  // explosion appears at the last position reached.
  if (ground && p.y < std::max(terrain_height(ground, p.x, p.z), kSeaLevel)) {
    spawn_explosion(world(), t.position(), size * 0.7f);
    world().destroy(&game_object());
    return;
  }
  t.set_position(p);
  t.rotate(spin * dt);
}

GameObject& spawn_wreck(World& w, MeshHandle mesh, glm::vec3 position, glm::quat rotation, float size,
                        glm::vec3 velocity) {
  auto& o = w.create_object("Wreck");
  o.transform().set_position(position);
  o.transform().set_rotation(rotation);
  o.add<MeshRenderer>(mesh, glm::vec4(0.18f, 0.16f, 0.15f, 1));
  auto& wreck = o.add<Wreck>();
  // Larger wrecks tumble more slowly: size 2 halves the spin to (20, 0, 45), and the 0.5 floor
  // limits small ones to double.
  wreck.spin *= 1.0f / std::max(0.5f, size);
  wreck.size = size;
  wreck.velocity = velocity;
  burning(o, size);
  return o;
}

}  // namespace sky
