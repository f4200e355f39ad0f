/*
 * Assembles the player's aircraft, the enemy aircraft and the ground and sea targets by creating
 * objects in a World and adding components to them. Stats come from the AircraftRoster, while
 * meshes, pivots and muzzle positions come from an AircraftLayout. spawn_enemy hands flying kinds
 * to make_enemy_aircraft and builds the others itself; spawn_player_aircraft shares the same
 * helpers for box, flight, gun, graphic and sound. Launchers sit on child objects, and the root's
 * WeaponRack keeps pointers to them in the order they are pushed.
 */
#include "game/aircraft/aircraft_factory.hpp"


#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/aircraft/aircraft_roster.hpp"
#include "game/aircraft/ai_gunner.hpp"
#include "game/aircraft/ambient/rotate_propeller.hpp"
#include "game/aircraft/damage_manager.hpp"
#include "game/aircraft/enemy_dead.hpp"
#include "game/aircraft/enemy_jet_pilot.hpp"
#include "game/aircraft/flight_model.hpp"
#include "game/aircraft/helicopter_ai_fly.hpp"
#include "game/aircraft/helicopter_ai_fly_for_base.hpp"
#include "game/aircraft/player_controller.hpp"
#include "game/aircraft/player_dead.hpp"
#include "game/aircraft/player_marker.hpp"
#include "game/aircraft/weapon_launcher.hpp"
#include "game/aircraft/weapon_rack.hpp"
#include "game/content/meshes/aircraft_layout.hpp"

namespace sky {
namespace {

// Hit box of a base helicopter, in multiples of its body (see make_enemy_aircraft).
constexpr float kBaseHelicopterHitBox = 2.0f;


// Flying kinds leave spawn_enemy before this is asked, so the cube stands in only for a kind that
// neither flies nor has a case here.
GameMesh target_mesh(EnemyKind k) {
  switch (k) {
    case EnemyKind::Tank: return GameMesh::TankHull;
    case EnemyKind::Truck: return GameMesh::Truck;
    case EnemyKind::AntiAirGun: return GameMesh::AntiAirGun;
    case EnemyKind::Warship: return GameMesh::Warship;
    case EnemyKind::PatrolBoat: return GameMesh::PatrolBoat;
    case EnemyKind::Hangar: return GameMesh::BuildingHangar;
    case EnemyKind::Tower: return GameMesh::BuildingTower;
    case EnemyKind::Barracks: return GameMesh::BuildingBarracks;
    case EnemyKind::Bunker: return GameMesh::BuildingBunker;
    case EnemyKind::FuelTank: return GameMesh::BuildingFuelTank;
    case EnemyKind::Radar: return GameMesh::BuildingRadar;
    case EnemyKind::House: return GameMesh::BuildingHouse;
    case EnemyKind::Warehouse: return GameMesh::BuildingWarehouse;
    default: return GameMesh::Cube;
  }
}

// `grow` > 1 makes the box bigger than the mesh: a target that is hard to hit as drawn.
void add_box(GameObject& o, GameMesh mesh, float grow = 1) {
  const MeshBounds b = mesh_bounds(mesh);
  auto& box = o.add<BoxCollider>();
  box.center = b.center;
  // Doubling turns half extents into a full size, and the growth is even about the mesh centre: a
  // half extent of 1.5 gives 3 at grow 1 and 6 at grow 2.
  box.size = b.half_extents * 2.0f * grow;
}

// RotatePropeller multiplies this product by its time step, so the axis needs unit length for the
// rate to hold: (0, 1, 0) at 1440 makes four turns a second. Space::Self keeps the axis fixed to
// the rotor as the aircraft tilts.
void spin(GameObject& o, glm::vec3 axis, float degrees_per_second) {
  auto& r = o.add<RotatePropeller>();
  r.rotateDegreesPerSecond.value = axis * degrees_per_second;
  r.rotateDegreesPerSecond.space = Space::Self;
}

// The visual model: body mesh, and rotors turning about their pivots.
GameObject& add_graphic(World& w, GameObject& root, const AircraftLayout& l) {
  auto& g = w.create_object("Graphic", &root);
  g.add<MeshRenderer>(mesh(l.body));
  if (l.main_rotor != GameMesh::None) {
    auto& r = w.create_object("MainRotor", &g);
    r.transform().set_local_position(l.main_rotor_pivot);
    r.add<MeshRenderer>(mesh(l.main_rotor));
    spin(r, l.main_rotor_axis, 1440);
  }
  if (l.tail_rotor != GameMesh::None) {
    auto& r = w.create_object("TailRotor", &g);
    r.transform().set_local_position(l.tail_rotor_pivot);
    r.add<MeshRenderer>(mesh(l.tail_rotor));
    spin(r, l.tail_rotor_axis, 2400);
  }
  return g;
}

// Copies the figures into the model, so a roster set later does not reach aircraft already built.
void apply_flight(FlightModel& f, const FlightStats& s) {
  f.RollLimit = s.roll_limit;
  f.PitchLimit = s.pitch_limit;
  f.RollSpeed = s.roll_speed;
  f.PitchSpeed = s.pitch_speed;
  f.YawSpeed = s.yaw_speed;
  f.BankTurnRate = s.bank_turn_rate;
  f.MaxBank = s.max_bank;
  f.MaxPitch = s.max_pitch;
  f.ForwardSpeed = s.forward_speed;
  f.MinAltitude = s.min_altitude;
  f.MaxAltitude = s.max_altitude;
}

// `player` decides both whom the rounds look for and the extras at the end; an enemy gun keeps the
// launcher's defaults for ammo restriction and aim assist. The caller must push the returned
// launcher into the rack, since nothing is registered here.
WeaponLauncher& add_gun(World& w, GameObject& root, glm::vec3 muzzle, const GunStats& g, bool player) {
  auto& o = w.create_object("Gun", &root);
  o.transform().set_local_position(muzzle);
  auto& l = o.add<WeaponLauncher>();
  l.Ammo = g.magazine;
  l.AmmoMax = g.reserve;
  l.FireRate = g.fire_rate;
  l.ReloadTime = g.reload_time;
  l.Damage = g.damage;
  l.ProjectileSpeed = g.projectile_speed;
  l.Spread = g.spread_deg;
  l.Range = g.range;
  l.SoundFire = "gun";
  l.PlayerSide = player;
  // These strings must match the tags that spawn_enemy and spawn_player_aircraft set on their root
  // objects.
  l.TargetTag = {player ? "Enemy" : "Player"};
  if (player) {
    l.isAmmoRestrict = true;
    l.Minigun = true;
    l.AimAssist = 8;
    l.AimAssistRadius = 8;
  }
  return l;
}

WeaponLauncher& add_missiles(World& w, GameObject& root, glm::vec3 pylon, const MissileStats& m) {
  auto& o = w.create_object("Missiles", &root);
  o.transform().set_local_position(pylon);
  auto& l = o.add<WeaponLauncher>();
  l.Missile = true;
  l.Seeker = true;
  l.Ammo = m.magazine;
  l.AmmoMax = m.reserve;
  l.FireRate = m.fire_rate;
  l.ReloadTime = m.reload_time;
  l.Damage = m.damage;
  l.ProjectileSpeed = m.projectile_speed;
  l.TurnRate = m.turn_rate_deg;
  l.BlastRadius = m.blast_radius;
  l.LockDistance = m.lock_distance;
  l.LockAngle = m.lock_angle_deg;
  l.TimeToLock = m.time_to_lock;
  l.Spread = 0;
  // Eight seconds of flight at launch speed: the default 180 gives 1440, well beyond the default
  // lock distance of 900.
  l.Range = m.projectile_speed * 8;
  l.SoundFire = "missile";
  l.SoundReloading = "click";
  l.isAmmoRestrict = true;
  l.MissilePlane = true;
  return l;
}

// The player's own engine plays without a position at volume 0.5; enemy engines are spatial and
// play at 0.8.
void add_engine_sound(GameObject& o, bool helicopter, bool spatial) {
  auto& s = o.add<AudioSource>(helicopter ? "rotor" : "engine_hum", true);
  s.play_on_awake = true;
  s.spatial = spatial;
  s.volume = spatial ? 0.8f : 0.5f;
}

// Expects `o` already named, tagged and placed by spawn_enemy, and adds the rest. Every kind other
// than Jet gets the helicopter stats and layout, so a new flying kind would be built as a scripted
// helicopter unless it is handled here.
GameObject& make_enemy_aircraft(World& w, EnemyKind kind, GameObject& o) {
  const AircraftRoster& roster = AircraftRoster::current();
  const bool jet = kind == EnemyKind::Jet;
  const AircraftStats& stats = jet ? roster.enemy_jet : roster.enemy_helicopter;
  const AircraftLayout& layout = jet ? enemy_jet_layout() : enemy_helicopter_layout();
  auto& rb = o.add<Rigidbody>();
  rb.use_gravity = false;
  rb.freeze_rotation = true;
  rb.is_kinematic = !jet;  // helicopters are moved by their transforms
  rb.collision_group = kEnemyAircraftGroup;
  // Helicopters follow their scripted paths through anything and take no crash damage, so they
  // need no contacts with the ground, the sea or buildings (in a big fight those were most of
  // the contact work); they still meet the player's aircraft. Jets crash.
  rb.collision_mask = jet ? ~kEnemyAircraftGroup : ~(kEnemyAircraftGroup | Rigidbody::kFixedGroup);
  // A base guard shrinks to a third of its size as the player closes in; its hit box stays
  // nearer the full helicopter, so the gun's rounds that look close enough do hit.
  add_box(o, layout.body, kind == EnemyKind::BaseHelicopter ? kBaseHelicopterHitBox : 1.0f);
  // Only jets get a FlightModel; helicopters are moved by the AI component chosen further down.
  if (jet) apply_flight(o.add<FlightModel>(), stats.flight);
  auto& rack = o.add<WeaponRack>();
  auto& dm = o.add<DamageManager>();
  dm.HP = stats.hit_points;
  dm.totalhealth = static_cast<float>(stats.hit_points);
  dm.WreckMesh = mesh(layout.body);
  // Helicopters follow their scripted paths through anything; only jets can crash.
  if (!jet) dm.CrashDamage = 0;
  o.add<EnemyDead>();
  add_graphic(w, o, layout);
  rack.Launchers.push_back(&add_gun(w, o, layout.gun_muzzle, stats.gun, false));
  add_engine_sound(o, !jet, true);
  if (jet) {
    o.add<EnemyJetPilot>();
  } else {
    if (kind == EnemyKind::BaseHelicopter) {
      o.add<HelicopterAIFlyForBase>();
      o.transform().set_local_scale(glm::vec3(0.5f));
    } else {
      o.add<HelicopterAIFly>();
    }
    o.add<AIGunner>();
  }
  return o;
}

}  // namespace

GameObject& spawn_player_aircraft_model(World& world, int index, GameObject* parent) {
  auto& root = world.create_object("AircraftModel" + std::to_string(index), parent);
  add_graphic(world, root, player_aircraft_layout(index));
  return root;
}

GameObject& spawn_player_aircraft(World& world, int index, GameObject* parent) {
  // The index is replaced before it picks the stats, layout and name, so a request for 9 yields a
  // consistent "PlayerAircraft0".
  if (index < 0 || index >= kPlayerAircraftCount) {
    Log::warn("spawn_player_aircraft: hangar index " + std::to_string(index) + " is out of range; building aircraft 0");
    index = 0;
  }
  const AircraftStats& stats = AircraftRoster::current().player_aircraft(index);
  const AircraftLayout& layout = player_aircraft_layout(index);

  auto& o = world.create_object("PlayerAircraft" + std::to_string(index), parent);
  o.set_tag("Player");
  auto& rb = o.add<Rigidbody>();
  rb.use_gravity = false;
  rb.freeze_rotation = true;
  add_box(o, layout.body);
  auto& flight = o.add<FlightModel>();
  apply_flight(flight, stats.flight);
  auto& rack = o.add<WeaponRack>();
  auto& dm = o.add<DamageManager>();
  dm.HP = stats.hit_points;
  dm.totalhealth = static_cast<float>(stats.hit_points);
  dm.WreckMesh = mesh(layout.body);
  dm.ExplosionSize = 2;
  o.add<PlayerDead>();
  auto& marker = o.add<PlayerMarker>();
  auto& controller = o.add<PlayerController>();
  add_engine_sound(o, stats.helicopter, false);

  auto& graphic = add_graphic(world, o, layout);
  auto& rest = world.create_object("StartPos", &o);
  // The gun must be pushed first: it takes rack slot 0, which puts the missiles in slot 1, the
  // number CurrentLauncher is given below. An aircraft without missiles keeps the rack's default
  // selection.
  rack.Launchers.push_back(&add_gun(world, o, layout.gun_muzzle, stats.gun, true));
  if (stats.has_missiles) {
    rack.Launchers.push_back(&add_missiles(world, o, layout.missile_pylons[1], stats.missiles));
    rack.CurrentLauncher = 1;
  }
  auto& cockpit = world.create_object("CockpitCamera", &o);
  // Height and distance ahead of the root's origin: 0.9 and 2.6 for a helicopter, 1.1 and 3.2 for
  // a jet. The layout's helicopter flag decides here, while the engine sound goes by the one in
  // the stats, so the two must agree.
  cockpit.transform().set_local_position({0, layout.helicopter ? 0.9f : 1.1f, layout.helicopter ? 2.6f : 3.2f});
  cockpit.add<Camera>().set_enabled(false);
  marker.CockpitCameras.push_back(&cockpit);
  controller.graphic = &graphic;
  controller.startpos = &rest;
  return o;
}

GameObject& spawn_enemy(World& world, EnemyKind kind, GameObject* parent, glm::vec3 position, float heading_deg) {
  auto& o = world.create_object(std::string(enemy_kind_name(kind)), parent);
  o.set_tag("Enemy");
  o.transform().set_local_position(position);
  o.transform().set_local_euler_angles({0, heading_deg, 0});
  if (is_enemy_aircraft(kind)) return make_enemy_aircraft(world, kind, o);

  const GameMesh body = target_mesh(kind);
  add_box(o, body);
  o.add<MeshRenderer>(mesh(body));
  // The hit box above is measured from the hull mesh alone, so the turret adds nothing to it. As a
  // child at its own pivot, the turret can turn without the hull.
  if (kind == EnemyKind::Tank) {
    auto& turret = world.create_object("Turret", &o);
    turret.transform().set_local_position(tank_turret_pivot());
    turret.add<MeshRenderer>(mesh(GameMesh::TankTurret));
  }
  return o;
}

}  // namespace sky
