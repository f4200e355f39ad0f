#include "game/aircraft/weapon_launcher.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/store/preference_store.hpp"
#include "engine/ui/text.hpp"
#include "game/aircraft/combat_effects.hpp"
#include "game/aircraft/projectile.hpp"
#include "game/aircraft/weapon_rack.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {


void WeaponLauncher::bind(Binder<WeaponLauncher>& b) {
  b.op("Reload", &WeaponLauncher::Reload);
  b.op("Unlock", &WeaponLauncher::Unlock);
  b.op("Shoot", &WeaponLauncher::Shoot);
  b.field("Ammo", &WeaponLauncher::Ammo);
  b.field("AmmoMax", &WeaponLauncher::AmmoMax);
  b.field("InfinityAmmo", &WeaponLauncher::InfinityAmmo);
  b.field("FireRate", &WeaponLauncher::FireRate);
  b.field("ReloadTime", &WeaponLauncher::ReloadTime);
  b.field("Reloading", &WeaponLauncher::Reloading);
  b.field("ReloadingProcess", &WeaponLauncher::ReloadingProcess);
  b.field("reloadTimeTemp", &WeaponLauncher::reloadTimeTemp);
  b.field("nextFireTime", &WeaponLauncher::nextFireTime);
  b.field("ShowAmmo", &WeaponLauncher::ShowAmmo);
  b.field("TemporaryAmmo", &WeaponLauncher::TemporaryAmmo);
  b.field("TemporaryMaxAmmo", &WeaponLauncher::TemporaryMaxAmmo);
  b.field("isAmmoRestrict", &WeaponLauncher::isAmmoRestrict);
  b.field("Minigun", &WeaponLauncher::Minigun);
  b.field("MissilePlane", &WeaponLauncher::MissilePlane);
  b.field("mymaxAmo", &WeaponLauncher::mymaxAmo);
  b.field("target", &WeaponLauncher::target);
  b.field("TargetLockedTexture", &WeaponLauncher::TargetLockedTexture);
}

float WeaponLauncher::now() const { return static_cast<float>(world().time().time()); }

void WeaponLauncher::on_created() {
  // A launcher created later with createInstance set takes the place of an earlier one.
  if (createInstance) instance = this;
  // No lock-on mark until the first-level tutorial is done.
  if (!keys::levelNo1Tut.is_set(world().store())) TargetLockedTexture.clear();
}

void WeaponLauncher::on_destroy() {
  // Cleared only while it still points here, so destroying an older launcher leaves a newer one
  // registered.
  if (instance == this) instance = nullptr;
}

void WeaponLauncher::on_start() {
  for (GameObject* o = &game_object(); o; o = o->parent())
    if (o->get<WeaponRack>()) {
      owner_ = o;
      break;
    }
  if (!owner_) owner_ = &game_object();
  audio_ = game_object().get<AudioSource>();
  if (!audio_) audio_ = &game_object().add<AudioSource>();

  TemporaryAmmo = Ammo;
  TemporaryMaxAmmo = AmmoMax;
  scene_guard_ = mymaxAmo;
  PreferenceStore& store = world().store();
  if (Minigun) {
    if (keys::showshowandar1.get(store) == 1) write_ammo_text();
    else keys::showshowandar1.set(store, 0);
  }
  if (MissilePlane) {
    if (keys::showshowandar.get(store) == 1) write_ammo_text();
    else keys::showshowandar.set(store, 0);
  }
}

void WeaponLauncher::write_ammo_text() {
  if (ShowAmmo) ShowAmmo->text = "Ammo :" + std::to_string(Ammo) + "/" + std::to_string(AmmoMax);
}

void WeaponLauncher::play(const std::string& clip) {
  if (audio_ && !clip.empty()) audio_->play_one_shot(clip);
}

int WeaponLauncher::stock_reserve(const IntKey& stock) {
  PreferenceStore& store = world().store();
  // Only a fresh install, with no stock written yet, starts from the launcher's own reserve; a
  // stock of 0 is used up and stays so until the player buys or is given more.
  if (!store.has_key(stock.name)) {
    stock.set(store, std::max(0, AmmoMax));
    return std::max(0, AmmoMax);
  }
  const int have = stock.get(store);
  if (have >= 0) return have;
  // Earlier versions let a reload from a short reserve overdraw the stock; overdrawn is empty.
  Log::once(std::string("negative-stock-") + stock.name,
            std::string("ammunition stock \"") + stock.name + "\" was " + std::to_string(have) + ": read as 0");
  stock.set(store, 0);
  return 0;
}

void WeaponLauncher::refilled(const IntKey& empty_mark) {
  PreferenceStore& store = world().store();
  if (empty_mark.get(store) == 1) empty_mark.set(store, 0);
  if (mymaxAmo == 0) mymaxAmo = scene_guard_;
}

void WeaponLauncher::restrict_to_stock() {
  PreferenceStore& store = world().store();
  if (Minigun) {
    AmmoMax = stock_reserve(keys::Bullets);
    if (AmmoMax > 0) refilled(keys::MiniGunaxzeronow);
    if (keys::MiniGunaxzeronow.get(store) == 1) keys::showshowandar1.set(store, 1);
  }
  if (MissilePlane) {
    AmmoMax = stock_reserve(keys::Missiles);
    if (AmmoMax > 0) refilled(keys::ammomaxzeronow);
    if (keys::ammomaxzeronow.get(store) == 1) {
      keys::MiniGunaxzeronow.set(store, 0);
      keys::showshowandar.set(store, 1);
    }
  }
}

void WeaponLauncher::on_update() {
  if (isAmmoRestrict) restrict_to_stock();
  if (OnActive) {
    const float t = now();
    if (Seeker) update_lock(t);
    run_reload(t);
  }
  // The HUD's count follows every shot, reload and purchase.
  write_ammo_text();
}

void WeaponLauncher::run_reload(float t) {
  if (Reloading) {
    ReloadingProcess = ReloadTime > 0 ? (reloadTimeTemp + ReloadTime - t) / ReloadTime : 0;
    if (t < reloadTimeTemp + ReloadTime) return;
    Reloading = false;
    play(SoundReloaded);
    PreferenceStore& store = world().store();
    if (AmmoMax > 0) {
      // A reserve smaller than the magazine puts in what is left.
      const int fill = std::min(TemporaryAmmo, AmmoMax);
      Ammo = fill;
      AmmoMax -= fill;
      if (isAmmoRestrict && Minigun) keys::Bullets.set(store, AmmoMax);
      if (isAmmoRestrict && MissilePlane) keys::Missiles.set(store, AmmoMax);
    } else {
      if (isAmmoRestrict && Minigun) keys::MiniGunaxzeronow.set(store, 1);
      if (isAmmoRestrict && MissilePlane) keys::ammomaxzeronow.set(store, 1);
      AmmoMax = 0;
      mymaxAmo = 0;
    }
    return;
  }
  // Endless ammunition never empties the magazine, so it never reloads.
  if (Ammo <= 0 && !InfinityAmmo) {
    Unlock();
    Reloading = true;
    reloadTimeTemp = t;
    play(SoundReloading);
  }
}

void WeaponLauncher::Reload() {
  const int before = Ammo;
  Ammo = TemporaryAmmo;
  AmmoMax -= before;
}

void WeaponLauncher::Unlock() {
  target = nullptr;
  candidate_ = nullptr;
  lock_started_ = now();
}

// Keeps a world-space point, not a direction: Shoot works out the direction from the launcher's
// position at each shot.
void WeaponLauncher::aim_at(glm::vec3 point) {
  aiming_ = true;
  aim_ = point;
}

void WeaponLauncher::update_lock(float t) {
  const Transform& from = owner_ ? owner_->transform() : transform();
  const glm::vec3 pos = from.position();
  const glm::vec3 fwd = from.forward();
  const float cos_cone = std::cos(glm::radians(LockAngle));
  // Gives the distance, or -1 for what cannot be locked. A larger cosine means a smaller angle,
  // hence the "less than" test; a distance near zero is refused because it gives no direction to
  // compare.
  auto in_cone = [&](GameObject* o) {
    if (!o || o->destroy_pending() || !o->active_in_hierarchy()) return -1.0f;
    const glm::vec3 to = o->transform().position() - pos;
    const float d = glm::length(to);
    if (d > LockDistance || d < 1e-3f || glm::dot(to / d, fwd) < cos_cone) return -1.0f;
    return d;
  };
  if (target && in_cone(target.get()) >= 0) return;
  target = nullptr;
  GameObject* best = nullptr;
  float best_d = 0;
  for (const std::string& tag : TargetTag)
    for (GameObject* o : world().find_all_with_tag(tag)) {
      const float d = in_cone(o);
      if (d >= 0 && (!best || d < best_d)) best = o, best_d = d;
    }
  if (best != candidate_.get()) {
    candidate_ = best;
    lock_started_ = t;
  }
  if (candidate_ && t - lock_started_ >= TimeToLock) target = candidate_;
}

// A target ahead qualifies by angle or by sideways distance. At 50 m and 10 degrees off, the miss
// is 50 * sin 10 = 8.7 m, so a radius of 9 accepts it even with a 5-degree cone; at 200 m it is
// 34.7 m and is refused.
GameObject* WeaponLauncher::assisted_target(glm::vec3 origin, glm::vec3 dir) const {
  const float cos_cone = std::cos(glm::radians(AimAssist));
  GameObject* best = nullptr;
  float best_cos = -1;
  for (const std::string& tag : TargetTag)
    for (GameObject* o : world().find_all_with_tag(tag)) {
      const glm::vec3 to = o->transform().position() - origin;
      const float d = glm::length(to);
      if (d < 1e-3f || d > Range) continue;
      const float c = glm::dot(to / d, dir);
      if (c <= 0) continue;
      // Sine from cosine; the max keeps rounding that lifts c just above 1 from giving the square
      // root of a negative number.
      const float off_line = d * std::sqrt(std::max(0.0f, 1 - c * c));
      if (c < cos_cone && off_line > AimAssistRadius) continue;
      // The one nearest the line of sight, by angle.
      if (c > best_cos) best = o, best_cos = c;
    }
  return best;
}

glm::vec3 WeaponLauncher::assisted_aim(const GameObject& target, glm::vec3 origin) const {
  const glm::vec3 at = target.transform().position();
  // Only a body that flies by physics knows its velocity; the rest (helicopters moved by their
  // transforms, targets on the ground) are aimed at where they are.
  const Rigidbody* body = target.get<Rigidbody>();
  if (!body || body->is_kinematic) return at;
  // Where it will be when the round gets there. The round carries the shooter's velocity, so
  // the lead is by the velocity relative to the shooter. Aimed at where a crossing jet is, the
  // rounds pass behind it: at 300 m and 70 m/s across, by some 37 m.
  glm::vec3 relative = body->velocity();
  if (owner_)
    if (const Rigidbody* own = owner_->get<Rigidbody>()) relative -= own->velocity();
  // The flight time to the point aimed at, worked out again from the point it gives.
  glm::vec3 lead = at;
  for (int i = 0; i < 3; ++i) lead = at + relative * (glm::length(lead - origin) / std::max(1.0f, ProjectileSpeed));
  return lead;
}

void WeaponLauncher::Shoot() {
  if (InfinityAmmo) Ammo = 1;
  if (Ammo < 1) return;
  const float t = now();
  if (!(t > nextFireTime + FireRate)) return;
  nextFireTime = t;
  if (!InfinityAmmo) Ammo -= 1;
  ++shots_;

  const glm::vec3 origin = transform().position();
  glm::vec3 dir = aiming_ ? aim_ - origin : transform().forward();
  if (glm::length(dir) < 1e-5f) dir = transform().forward();
  dir = glm::normalize(dir);
  if (!aiming_ && AimAssist > 0)
    if (GameObject* t = assisted_target(origin, dir)) dir = glm::normalize(assisted_aim(*t, origin) - origin);
  if (Spread > 0) {
    // A random tilt inside the spread cone, about a random axis across the line of fire.
    glm::vec3 side = glm::cross(dir, glm::vec3(0, 1, 0));
    if (glm::length(side) < 1e-4f) side = glm::vec3(1, 0, 0);
    side = glm::normalize(side);
    const glm::vec3 up = glm::cross(side, dir);
    const float angle = glm::radians(world().random_range(0.0f, Spread));
    const float around = glm::radians(world().random_range(0.0f, 360.0f));
    const glm::vec3 off = side * std::cos(around) + up * std::sin(around);
    dir = glm::normalize(dir * std::cos(angle) + off * std::sin(angle));
  }

  ProjectileShot shot;
  shot.origin = origin;
  shot.direction = dir;
  shot.speed = ProjectileSpeed;
  shot.damage = Damage;
  shot.range = Range;
  shot.missile = Missile;
  shot.blast_radius = BlastRadius;
  shot.turn_rate = TurnRate;
  shot.player_side = PlayerSide;
  shot.owner = owner_.get();
  shot.target = Missile ? target.get() : nullptr;
  Projectile::launch(world(), shot);
  muzzle_flash(world(), origin, dir, Missile);
  play(SoundFire);
}

}  // namespace sky
