#pragma once
// The player's controls: every frame the stick (or the device tilt) becomes roll, pitch and yaw
// commands for the flight model, the fire buttons fire the weapons, and "Roll" runs the dodge,
// a short flip of the visual model with a forward push, then a slow return to rest. Losing the
// aircraft before the level is settled ends the level.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class FlightModel;
class FlightView;
class Rigidbody;

class PlayerController : public Behaviour {
 public:
  static constexpr const char* kClassName = "PlayerController";
  static inline WorldInstance<PlayerController> instance;

  Ref<FlightModel> flight;
  Ref<FlightView> View;
  bool Active = true;
  bool SimpleControl = true;
  bool Acceleration = false;
  float AccelerationSensitivity = 5;
  glm::vec2 dir{0.0f};
  float Sensitivity = 0.5f;
  std::string skin;
  bool ShowHowto = false;
  Rigidbody* rb = nullptr;
  Ref<GameObject> graphic;
  Ref<GameObject> startpos;
  float dodgeRollSpeed = 10;
  float dodgeForce = 50;
  float dodgeTime = 1;
  float dodgeCooldown = 1;
  float dodgeTimer = 0;
  float dodgeCool = 0;
  float time = 0;  // progress of the return routine (hides Behaviour::time(): use Behaviour::time())

  static void bind(Binder<PlayerController>& b);

  void ChangeVieew();
  void AdjustSens(float newSens);

  // The scene's first enabled controller (enemies look for the player through it), or null.
  static PlayerController* first_active(const World& w);

  void on_enable() override;
  void on_disable() override;
  void on_start() override;
  void on_update() override;
  void on_destroy() override;
  void on_quit() override { quitting_ = true; }

  Routine DodgeRoll(float d);
  Routine resetrotation();
  // Return routines that have started and not yet run to their end.
  int return_routines() const { return returns_running_; }

 private:
  void steer_and_fire();
  int returns_running_ = 0;
  const char* skin_applied_ = nullptr;
  bool quitting_ = false;  // the game is closing: losing the aircraft now is no defeat
};

}  // namespace sky
