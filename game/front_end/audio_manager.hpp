#pragma once
// The settings panel's sliders: sound and music volume applied while they move, kept with save,
// and the steering sensitivity the next level starts with.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class AudioSource;
class PreferenceStore;
class Slider;
struct FloatKey;

class AudioManager : public Behaviour {
 public:
  static constexpr const char* kClassName = "AudioManager";
  static inline WorldInstance<AudioManager> Instance;

  Ref<AudioSource> audioSource;  // sound effects
  Ref<AudioSource> ButtonClick;  // the menu music, whatever the name says
  Ref<Slider> MusiceSlider, soundslider;
  Ref<Slider> sensitivitySlider;
  bool once = false;

  static void bind(Binder<AudioManager>& b);
  // The volume kept under `key` as the menu plays it: one never saved plays at full.
  static float kept_volume(const PreferenceStore& s, const FloatKey& key);

  void SoundSlidervolumeChange();
  void musiceSlidervolumeChange();
  void SaveVolumn();
  void saveSensity();
  void LoadValue();
  void start();
  void ButtonsAudio() {}

  void on_enable() override;
  void on_start() override;
  void on_destroy() override;
};

}  // namespace sky
