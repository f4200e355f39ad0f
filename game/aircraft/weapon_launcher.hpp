#pragma once
// One weapon of an aircraft: the gun or a missile launcher. It fires from a magazine, refills
// it from a reserve after a reload pause and, on the player's aircraft, ties that reserve to
// the ammunition stock in the store ("Bullets", "Missiles"). Missile launchers lock on to a
// target held in their cone for a moment; their missiles then home on it.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class AudioSource;
class Text;
struct IntKey;

class WeaponLauncher : public Behaviour {
 public:
  static constexpr const char* kClassName = "WeaponLauncher";
  static inline WorldInstance<WeaponLauncher> instance;
  bool createInstance = false;

  // Ammunition.
  int Ammo = 0;
  int AmmoMax = 0;
  bool InfinityAmmo = false;
  float FireRate = 0.1f;
  float ReloadTime = 1;
  bool Reloading = false;
  float ReloadingProcess = 0;
  float reloadTimeTemp = 0;
  float nextFireTime = 0;
  std::string SoundReloading, SoundReloaded;  // clip ids; empty plays nothing
  Text* ShowAmmo = nullptr;
  int TemporaryAmmo = 0;
  int TemporaryMaxAmmo = 0;
  bool isAmmoRestrict = false;
  bool Minigun = false;
  bool MissilePlane = false;
  // Reserve guard: 0 while the stock is used up; back to its scene value once there is stock.
  int mymaxAmo = 1;
  // Only an active launcher aims, locks on and reloads.
  bool OnActive = true;

  // What a shot throws.
  bool Missile = false;  // homing missile with a blast; else a gun round
  int Damage = 10;
  float ProjectileSpeed = 600;
  float Spread = 0.5f;   // degrees of random cone
  float Range = 800;     // metres a projectile flies before it is gone
  float BlastRadius = 0;
  float TurnRate = 90;   // homing, degrees per second
  std::string SoundFire = "gun";
  // Half-angle of a cone about the line of fire: a target inside it draws the shot onto itself,
  // onto where an aircraft flying by physics will be when the round arrives (touch steering is
  // coarse). 0: the launcher fires straight.
  float AimAssist = 0;
  // Close in, a cone is narrow: a target ahead whose centre passes within this many metres of
  // the line of fire draws the shot too (a helicopter hovering just off the nose). 0: cone only.
  float AimAssistRadius = 0;
  // Rounds of the player's side: "Bullet"-tagged, hurting enemies; the enemy's hurt the player.
  bool PlayerSide = true;

  // Lock-on (missiles).
  bool Seeker = false;
  float LockDistance = 900;
  float LockAngle = 25;   // half-angle of the cone, degrees
  float TimeToLock = 1;
  std::vector<std::string> TargetTag{"Enemy"};
  std::string TargetLockedTexture = "lock_on";  // picture drawn over a locked target
  Ref<GameObject> target;  // the locked target

  static void bind(Binder<WeaponLauncher>& b);

  // The kit's fire operation; extra calls inside the fire interval do nothing.
  void Shoot();
  void Reload();
  void Unlock();
  // AI gunners aim at a point instead of along the launcher; cleared by clear_aim.
  void aim_at(glm::vec3 point);
  void clear_aim() { aiming_ = false; }
  // The aircraft this launcher belongs to (its rounds never hit it).
  GameObject* owner() const { return owner_.get(); }
  GameObject* lock_candidate() const { return candidate_.get(); }
  int shots_fired() const { return shots_; }

  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_destroy() override;

  // "Ammo :A/M" into ShowAmmo, when there is one. The launcher keeps it current every frame.
  void write_ammo_text();

 private:
  GameObject* assisted_target(glm::vec3 origin, glm::vec3 dir) const;
  // The point a round from `origin` is sent to for the assist to meet `target`.
  glm::vec3 assisted_aim(const GameObject& target, glm::vec3 origin) const;
  void restrict_to_stock();
  // The player's stock of `stock` as this launcher's reserve (see restrict_to_stock).
  int stock_reserve(const IntKey& stock);
  // Once the stock is above 0 again the launcher is no longer empty: its mark clears.
  void refilled(const IntKey& empty_mark);
  void update_lock(float now);
  void run_reload(float now);
  void play(const std::string& clip);
  float now() const;

  Ref<GameObject> owner_;
  AudioSource* audio_ = nullptr;
  Ref<GameObject> candidate_;
  float lock_started_ = 0;
  bool aiming_ = false;
  glm::vec3 aim_{0.0f};
  int shots_ = 0;
  int scene_guard_ = 1;  // mymaxAmo as the scene set it
};

}  // namespace sky
