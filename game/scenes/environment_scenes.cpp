// The environment scenes "sea", "green" and "desert", added around a level: the ground (a
// terrain collider of that kind, and the water surface where there is water) and the landmarks
// of assets/environments.json. How the ground and sky look is the renderer's.
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/ground_surface.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/plane_collider.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/aircraft/effects/mobile_post_processing_desert.hpp"
#include "game/aircraft/effects/mobile_post_processing_green.hpp"
#include "game/content/game_content.hpp"
#include "game/level_play/environment_root.hpp"
#include "game/shared/scene_names.hpp"
#include "game/scenes/scene_builders.hpp"

namespace sky {
namespace {

void build_environment(World& w, const std::string& scene) {
  const EnvironmentRecord* rec = GameContent::environments().find(scene);
  auto& root = w.create_object("Environment_" + scene);
  auto& env = root.add<EnvironmentRoot>();
  env.scene = scene;
  if (!rec) {
    Log::error("environment \"" + scene + "\" has no record: the level is flown over empty ground");
    return;
  }
  env.envNum = rec->envNum;
  env.terrain = rec->terrain;
  env.sky = rec->sky;

  auto& ground = w.create_object("Ground", &root);
  ground.add<TerrainCollider>(rec->terrain);
  ground.add<GroundSurface>(rec->terrain, rec->sky);  // drawn as the same surface the aircraft collide with
  // The flight camera of the gameplay scene carries one image effect per look; this ground's wins.
  if (GameObject* cam = w.find("FlightCamera")) {
    const bool desert = scene == scene_names::kDesert;
    if (auto* fx = cam->get<MobilePostProcessingDESERT>()) fx->set_enabled(desert);
    if (auto* fx = cam->get<MobilePostProcessinggREEN>()) fx->set_enabled(!desert);
  }
  if (TerrainRegistry::water(rec->terrain) != WaterKind::None) {
    // The sea, or lakes: a surface at sea level that aircraft hit.
    auto& water = w.create_object("Water", &root);
    water.transform().set_position({0, kSeaLevel, 0});
    water.add<PlaneCollider>();
  }
  auto& landmarks = w.create_object("Landmarks", &root);
  for (const Landmark& l : rec->landmarks) {
    auto& o = w.create_object(std::string(MeshRegistry::name(l.mesh)), &landmarks);
    o.transform().set_position(l.position);
    o.transform().set_euler_angles({0, l.heading, 0});
    o.transform().set_local_scale(glm::vec3(l.scale));
    o.add<MeshRenderer>(l.mesh);
    const MeshBounds b = MeshRegistry::bounds(l.mesh);
    auto& box = o.add<BoxCollider>();
    box.center = b.center;
    box.size = b.half_extents * 2.0f;
    ++env.landmarks;
  }
}

}  // namespace

void build_sea_scene(World& w) { build_environment(w, scene_names::kSea); }
void build_green_scene(World& w) { build_environment(w, scene_names::kGreen); }
void build_desert_scene(World& w) { build_environment(w, scene_names::kDesert); }

}  // namespace sky
