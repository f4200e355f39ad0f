#pragma once
// The loading screen between a level pick or a replay and gameplay: the bar doubles its fill
// every half second and the gameplay scene loads once the value has reached exactly 1 (~5 s),
// or at once when the player presses anything.
#include "engine/core/behaviour.hpp"
#include "game/shared/press_skip.hpp"

namespace sky {

class Image;

class LoadingScene : public Behaviour {
 public:
  static constexpr const char* kClassName = "LoadingScene";
  GameObject* video = nullptr;
  Image* LoadingBar = nullptr;
  float speed = 0;  // not used
  float timetoWait = 0.5f;
  float value = 0.1f;

  static void bind(Binder<LoadingScene>& b);
  void DisableVid();

  void on_start() override;
  void on_update() override;

 private:
  Routine Fill();
  bool loading_ = false;
  PressSkip skip_;
};

}  // namespace sky
