#pragma once
// A burst of UI pictures: every child picture flies out from the middle along its own direction,
// falling a little and fading, for `lifetime` seconds after `Play` (coins flying to the balance,
// confetti over a prize, the spark ring of a win).
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"

namespace sky {

class ParticleImage : public Behaviour {
 public:
  static constexpr const char* kClassName = "ParticleImage";
  float lifetime = 1.2f;
  float speed = 380;    // reference pixels per second
  float gravity = 300;  // pulls the pieces down the screen
  bool playOnEnable = false;  // confetti: bursts each time it is shown
  bool playing = false;
  int playCount = 0;

  static void bind(Binder<ParticleImage>& b);
  void Play();
  void on_enable() override;
  void on_update() override;

 private:
  void place(float age);
  float age_ = 0;
};

}  // namespace sky
