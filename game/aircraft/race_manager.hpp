#pragma once
// The throttle of the gameplay screen: two held buttons ease the player's forward speed up or
// down, releasing both eases it back to cruise; the speed is shown with speed lines above 45.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class Text;

class raceManager : public Behaviour {
 public:
  static constexpr const char* kClassName = "raceManager";
  bool increaseSpeed = false;
  bool decreaseSpeed = false;
  Ref<GameObject> speedLines;
  Ref<Text> speedText;

  static void bind(Binder<raceManager>& b);

  void clickIncreaseButton() { increaseSpeed = true; }
  void UNclickIncreaseButton() { increaseSpeed = false; }
  void clickDecreaseButton() { decreaseSpeed = true; }
  void UNclickDecreaseButton() { decreaseSpeed = false; }

  // The eased speed after one frame of `t` seconds from `speed`, and the speed text.
  static float eased_speed(float speed, bool increase, bool decrease, float t);
  static std::string speed_label(float speed);

  void on_update() override;
};

}  // namespace sky
