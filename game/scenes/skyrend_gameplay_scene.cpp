// The gameplay scene "SkyrendGamePlay": every level of every mode (24 level objects, all
// inactive, from assets/levels.json), one aircraft object per hangar aircraft (all inactive),
// the level setup and level flow that turn them into the chosen level, the chase camera and
// the interface. The level setup adds the environment scene of the chosen level.
#include <cstdio>

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/content/meshes/game_mesh.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/aircraft/effects/mobile_post_processing_desert.hpp"
#include "game/aircraft/effects/mobile_post_processing_green.hpp"
#include "game/aircraft/flight_view.hpp"
#include "game/aircraft/weapon_launcher.hpp"
#include "game/aircraft/weapon_rack.hpp"
#include "game/content/game_content.hpp"
#include "game/level_play/activate_with.hpp"
#include "game/level_play/fade_near_view.hpp"
#include "game/level_play/flight_kit_links.hpp"
#include "game/level_play/game_manager.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/level_play/mission_way_point.hpp"
#include "game/level_play/second_wave_trigger.hpp"
#include "game/level_play/target.hpp"
#include "game/level_play/timers.hpp"
#include "game/player_data/value_lerp.hpp"
#include "game/scenes/gameplay_tutorial.hpp"
#include "game/scenes/scene_builders.hpp"
#include "game/scenes/skyrend_gameplay_hud.hpp"
#include "game/scenes/toast_builder.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/game_play_ads.hpp"

namespace sky {
namespace {

constexpr int kAircraftCount = 8;

void place(GameObject& o, glm::vec3 position, float heading) {
  o.transform().set_position(position);
  o.transform().set_euler_angles({0, heading, 0});
}

// Buildings and fuel burn on after they blow up; vehicles and ships only explode.
bool burns(const std::string& kind) {
  return kind == "fuel_tank" || kind == "hangar" || kind == "barracks" || kind == "warehouse" || kind == "radar" ||
         kind == "tower" || kind == "house" || kind == "bunker";
}

void add_target(World& w, const LevelPlacement& p, GameObject& parent) {
  GameObject& o = make_enemy(w, p, &parent);
  auto& t = o.add<Target>();
  t.IsPlayer = p.isPlayer;
  t.BlastSound = &o.add<AudioSource>("explosion");
  if (burns(p.kind)) t.burningParticles = "fire";
  if (p.isPlayer) {
    // Ours: not a target for lock-on, and painted in our colours.
    o.set_tag("Friendly");
    if (auto* r = o.get_in_children<MeshRenderer>(true)) r->tint = {0.65f, 0.8f, 1.0f, 1.0f};
  }
}

void add_wave(World& w, const std::vector<LevelPlacement>& enemies, const std::vector<LevelPlacement>& targets,
              GameObject& parent) {
  for (const auto& e : enemies) make_enemy(w, e, &parent);
  for (const auto& t : targets) add_target(w, t, parent);
}

Level_Data build_level(World& w, const LevelRecord& rec, GameObject& levels_root, const GameplayHudSlots& hud,
                       GameObject& camera) {
  char name[16];
  std::snprintf(name, sizeof name, "Level%02d", rec.number);
  GameObject& root = w.create_object(name, &levels_root);
  Level_Data d;
  d.LevelObject = &root;
  GameObject& spawn = w.create_object("SpawnPoint", &root);
  place(spawn, rec.spawnPosition, rec.spawnHeading);
  d.SpawnPoint = &spawn;
  d.Objectives = rec.objectives;
  d.envNum = rec.envNum;
  d.instructionSprite = rec.instructionSprite;
  d.totalEnimies = rec.quota;

  add_wave(w, rec.enemies, rec.targets, root);

  if (rec.secondWave) {
    const SecondWave& wave = *rec.secondWave;
    GameObject& second = w.create_object("SecondWave", &root);
    add_wave(w, wave.enemies, wave.targets, second);
    second.set_active(false);
    d.haveSecondaryEnemies = true;
    d.secondaryEnemies = static_cast<int>(wave.enemies.size() + wave.targets.size());
    d.secondaryEnemiesObject = &second;
    d.secondaryObjectives = wave.objectives;
    auto& trigger = root.add<SecondWaveTrigger>();
    switch (wave.trigger.kind) {
      case WaveTrigger::Kind::Kills: trigger.kind = SecondWaveTrigger::Kind::Kills; break;
      case WaveTrigger::Kind::Time: trigger.kind = SecondWaveTrigger::Kind::Time; break;
      case WaveTrigger::Kind::Zone: trigger.kind = SecondWaveTrigger::Kind::Zone; break;
    }
    trigger.kills = wave.trigger.kills;
    trigger.seconds = wave.trigger.seconds;
    trigger.zoneCentre = wave.trigger.position;
    trigger.zoneRadius = wave.trigger.radius;
  }

  if (rec.timeLimit) {
    GameObject& clock = w.create_object("TimeLimit", &root);
    auto& timers = clock.add<Timers>();
    timers.timess = *rec.timeLimit;
    timers.Timess = hud.timerText;
    clock.add<ActivateWith>().target = hud.timerGroup;
  }

  if (rec.waypoint) {
    GameObject& wp = w.create_object("Waypoint", &root);
    wp.transform().set_position(*rec.waypoint);
    wp.transform().set_local_scale(glm::vec3(6.0f));
    wp.add<MeshRenderer>(mesh(GameMesh::WaypointRing), glm::vec4(1.0f, 0.85f, 0.2f, 0.8f));
    wp.add<FadeNearView>();  // flown through, the ring must not hide the fire buttons
    // The marker sits on the camera that looks at the waypoint (its "in front" test is about the
    // view), on an object of its own that the level switches on and off with itself.
    GameObject& sight = w.create_object(std::string("WaypointSight") + name, &camera);
    auto& marker = sight.add<MissionWayPoint>();
    marker.img = hud.waypointImage;
    marker.target = &wp;
    marker.Distance = hud.waypointDistance;
    for (GameObject* group : hud.fixedGroups) marker.keepClearOf.push_back(group);
    sight.set_active(false);
    wp.add<ActivateWith>().target = hud.waypointMarker;
    wp.add<ActivateWith>().target = &sight;
  }

  root.set_active(false);
  return d;
}

}  // namespace

namespace {
// The image effect of the flight camera: a soft bloom, a light grade and a vignette. The
// environment scene switches on the effect of its own look (the desert's warm one, or the green
// one over land and sea).
void add_camera_effects(GameObject& cam) {
  auto setup = [](MobilePostProcessing& fx, glm::vec4 tint, float saturation) {
    fx.Bloom = true;
    fx.BloomAmount = 0.35f;
    fx.BloomDiffuse = 0.5f;
    fx.BloomThreshold = 0.8f;
    fx.BloomSoftness = 0.5f;
    fx.ImageFiltering = true;
    fx.Color = tint;
    fx.Contrast = 0.06f;
    fx.Saturation = saturation;
    fx.Sharpness = 0.15f;
    fx.Vignette = true;
    // A soft frame: the middle untouched, the mid edges about a tenth darker, the far corners
    // (under the HUD panels) at about half their light; a stronger bloom washed the haze out.
    fx.VignetteColor = {0, 0, 0, 0.8f};
    fx.VignetteAmount = 0.12f;
    fx.VignetteSoftness = 0.55f;
  };
  auto& desert = cam.add<MobilePostProcessingDESERT>();
  setup(desert, {1.06f, 1.0f, 0.9f, 1}, 0.1f);
  desert.set_enabled(false);
  auto& green = cam.add<MobilePostProcessinggREEN>();
  setup(green, {0.98f, 1.02f, 1.0f, 1}, 0.15f);
  green.set_enabled(false);
}
// The gun (first launcher) of a player's aircraft writes its count into the HUD's gun text; the
// HUD's own ammunition text follows the current launcher, the missiles.
void show_gun_ammo(GameObject* aircraft, Text* text) {
  const WeaponRack* rack = aircraft ? aircraft->get<WeaponRack>() : nullptr;
  WeaponLauncher* gun = rack ? rack->launcher(0) : nullptr;
  if (gun && !gun->InfinityAmmo) gun->ShowAmmo = text;
}
}  // namespace

void build_skyrend_gameplay_scene(World& w) {
  const LevelCatalog& catalog = GameContent::levels();
  const EnvironmentCatalog& environments = GameContent::environments();
  if (!AdsManager::Instance) AdsManager::install(w);

  // The level setup comes first: it picks and activates the aircraft before the camera and the
  // aircraft's own behaviours start.
  GameObject& lm_obj = w.create_object("LevelManager");
  auto& lm = lm_obj.add<LevelManager>();
  GameObject& gm_obj = w.create_object("GameManager");
  auto& gm = gm_obj.add<GameManager>();
  lm.gameManager = &gm;
  gm.levelManager = &lm;
  for (int env = 0; env < 3; ++env) {
    const EnvironmentRecord* e = environments.by_env_num(env);
    lm.skies.push_back(e ? e->sky : std::string(LevelCatalog::environment_scene(env)));
  }

  GameObject& music = w.create_object("Music", &gm_obj);
  auto& bg = music.add<AudioSource>("music_loop", true);
  bg.play_on_awake = true;
  bg.volume = 0.5f;
  gm.Music = &music;
  gm.bgmusic = &bg;
  gm.completemusic = &w.create_object("CompleteMusic", &gm_obj).add<AudioSource>("level_complete");
  gm.failmusic = &w.create_object("FailMusic", &gm_obj).add<AudioSource>("game_over");

  w.create_object("ValueLerp").add<ValueLerp>();
  w.create_object("GamePlayAds").add<GamePlayAds>();  // asks for a review prompt in levels 2 and 4

  GameObject& players = w.create_object("PlayerJets");
  for (int i = 0; i < kAircraftCount; ++i) lm.PlayerJets.push_back(&make_player_aircraft(w, i, &players));

  GameObject& tut_spawn = w.create_object("TutorialSpawnPoint");
  place(tut_spawn, catalog.tutorial_spawn().position, catalog.tutorial_spawn().heading);
  lm.tutorialSpawnPoint = &tut_spawn;
  build_tutorial_objects(w, lm);

  GameObject& cam_obj = w.create_object("FlightCamera");
  cam_obj.set_tag("MainCamera");
  place(cam_obj, catalog.tutorial_spawn().position + glm::vec3(0, 4, -15), catalog.tutorial_spawn().heading);
  cam_obj.add<Camera>().far_clip = 6000;
  gm.flightView = &cam_obj.add<FlightView>();
  add_camera_effects(cam_obj);

  const GameplayHudSlots hud = build_gameplay_hud(w, gm, lm);
  UiBuilder notice_ui(w);
  build_toast(notice_ui, w);
  for (const Ref<GameObject>& jet : lm.PlayerJets) show_gun_ammo(jet.get(), hud.gunAmmoText);
  show_gun_ammo(lm.tutPlayer.get(), hud.gunAmmoText);

  GameObject& levels = w.create_object("Levels");
  for (const LevelRecord& rec : catalog.levels()) lm.myLevels.push_back(build_level(w, rec, levels, hud, cam_obj));
}

}  // namespace sky
