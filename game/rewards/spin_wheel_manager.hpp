#pragma once
// The prize wheel: twelve slices, each with its prize picture and text, turned with easing to a
// slice drawn at random by each slice's chance; the handle at the top ticks (with a sound) for
// every slice it passes; at rest the prize is handed out (`OnFinishedSpin`).
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class AudioSource;
class Button;
class Image;
class ParticleImage;

struct WheelSlice {
  std::string text;
  std::string icon;
  float chance = 1;
};

class SpinWheelManager : public Behaviour {
 public:
  static constexpr const char* kClassName = "SpinWheelManager";
  static constexpr int kMinSlices = 3, kMinRounds = 3;

  std::vector<WheelSlice> slices;          // slice 0 at the top, then clockwise
  std::vector<Ref<GameObject>> sliceItems;  // one per slice: its picture and text, moved round with the wheel
  Ref<Image> wheel, handle;
  Ref<Button> startButton;
  Ref<ParticleImage> happyParticle;
  Ref<AudioSource> winAudio, tickAudio;
  float itemRadius = 150;  // reference pixels from the middle to a slice's picture
  int spinRounds = 5;
  float spinSeconds = 5;

  bool isSpinning = false, isSpinningFianl = false;
  int selectedItem = 0;
  bool sorry = false;
  float angle = 0;  // clockwise degrees the wheel has turned
  int ticks = 0;    // slices the handle has passed, over all spins

  static void bind(Binder<SpinWheelManager>& b);

  void OnSpinButtonClick();
  // The same spin, landing on `slice` (scripts and the developers' checks).
  void SpinTo(int slice);
  void OnFinishedSpin();

  // A slice drawn by the slices' chances from a number in [0, 1).
  int pick_slice(double unit) const;
  void on_start() override;
  void on_disable() override;
  void on_quit() override;

 private:
  void spin(int slice);
  void place_items();
  Routine Turn(float from, float to);
  void come_to_rest();
  float target_ = 0;
};

}  // namespace sky
