/*
 * Builds an effect as a single object: a tinted sphere plus a behaviour that scales and fades it
 * on each update. The effect's name picks the colour, the sizes and the duration. Nothing here
 * destroys the object, so it stays until the caller removes it.
 */
#include "game/level_play/level_effects.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/content/meshes/game_mesh.hpp"

namespace sky {
namespace {

// Swells from `from` to `to` times its size over `seconds` of game time, fading as it goes.
class SwellingEffect : public Behaviour {
 public:
  static constexpr const char* kClassName = "SwellingEffect";
  float from = 1, to = 1, seconds = 1, age = 0;
  void on_update() override {
    age += time().delta_time();
    const float t = std::clamp(age / seconds, 0.0f, 1.0f);
    // An explosion goes from 3 to 14 in one second, so at half a second it is 8.5 across with
    // alpha 0.6. The clamp then holds the final size and alpha 0.2.
    transform().set_local_scale(glm::vec3(from + (to - from) * t));
    if (auto* r = game_object().get<MeshRenderer>()) r->tint.a = 1.0f - 0.8f * t;
  }
};

}  // namespace

GameObject& spawn_effect(World& w, const std::string& effect, glm::vec3 position, glm::quat rotation) {
  auto& o = w.create_object(effect);
  o.transform().set_position(position);
  o.transform().set_rotation(rotation);
  auto& swell = o.add<SwellingEffect>();
  if (effect == "explosion") {
    o.add<MeshRenderer>(mesh(GameMesh::Sphere), glm::vec4(1.0f, 0.55f, 0.15f, 1.0f));
    swell.from = 3, swell.to = 14, swell.seconds = 1;
  } else if (effect == "fire") {
    o.add<MeshRenderer>(mesh(GameMesh::Sphere), glm::vec4(0.95f, 0.35f, 0.08f, 0.9f));
    swell.from = 2, swell.to = 3, swell.seconds = 4;
  } else {
    o.add<MeshRenderer>(mesh(GameMesh::Sphere), glm::vec4(0.6f, 0.6f, 0.6f, 0.8f));
    swell.from = 1, swell.to = 4, swell.seconds = 1;
  }
  return o;
}

}  // namespace sky
