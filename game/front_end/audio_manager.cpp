/*
 * Keeps the volume sliders, the audio sources, the listener volume and the saved preferences in
 * step. on_start fills sliders and sources from the store; moving a slider then changes the
 * sources at once, while the values that on_start and LoadValue read are written by SaveVolumn and
 * start. Sliders are filled through set_value_without_notify, so that loading a value is not taken
 * for the player moving the slider.
 */
#include "game/front_end/audio_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {


void AudioManager::bind(Binder<AudioManager>& b) {
  b.op("SoundSlidervolumeChange", &AudioManager::SoundSlidervolumeChange);
  b.op("musiceSlidervolumeChange", &AudioManager::musiceSlidervolumeChange);
  b.op("SaveVolumn", &AudioManager::SaveVolumn);
  b.op("saveSensity", &AudioManager::saveSensity);
  b.op("LoadValue", &AudioManager::LoadValue);
  b.op("start", &AudioManager::start);
  b.op("ButtonsAudio", &AudioManager::ButtonsAudio);
  b.field("MusiceSlider", &AudioManager::MusiceSlider);
  b.field("soundslider", &AudioManager::soundslider);
  b.field("sensitivitySlider", &AudioManager::sensitivitySlider);
  b.field("once", &AudioManager::once);
  b.field_fn("globalVolume", [](AudioManager&) { return AudioListener::volume; });
}

void AudioManager::on_enable() {
  if (Instance && Instance != this) {
    // A second settings keeper removes itself, never the canvas it shares with the menu.
    world().destroy(this);
    return;
  }
  Instance = this;
}

// Only the registered keeper clears Instance: the duplicate that on_enable destroys also passes
// through here and must leave the first one registered.
void AudioManager::on_destroy() {
  if (Instance == this) Instance = nullptr;
}

float AudioManager::kept_volume(const PreferenceStore& s, const FloatKey& key) {
  return s.has_key(key.name) ? key.get(s) : 1.0f;
}

void AudioManager::on_start() {
  // Saved volumes and sensitivity are in force from the first menu frame, not only after the
  // next save; a sensitivity never saved reads as the middle one.
  const PreferenceStore& s = world().store();
  const float sound = kept_volume(s, keys::VolumnValue), music = kept_volume(s, keys::MusiceValue);
  if (Slider* sl = soundslider.get()) sl->set_value_without_notify(sound);
  if (Slider* sl = MusiceSlider.get()) sl->set_value_without_notify(music);
  if (Slider* sl = sensitivitySlider.get())
    sl->set_value_without_notify(s.has_key(keys::slider.name) ? keys::slider.get(s) : 0.5f);
  if (AudioSource* a = audioSource.get()) a->volume = sound;
  if (AudioSource* m = ButtonClick.get()) m->volume = music;
  // The listener follows the sound value, not the music value; LoadValue keeps the same rule.
  AudioListener::volume = sound;
}

// Changes the sources while the slider moves but leaves AudioListener::volume alone until
// LoadValue runs. The value goes to keys::sound, while on_start and LoadValue read
// keys::VolumnValue.
void AudioManager::SoundSlidervolumeChange() {
  if (!soundslider) return;
  const float v = soundslider->value();
  if (AudioSource* a = audioSource.get()) a->volume = v;
  // The click source belongs to the menu, so it is reached through the menu's instance and skipped
  // when there is none.
  if (MainMenuUI* menu = MainMenuUI::instance)
    if (AudioSource* click = menu->srcBtnClick.get()) click->volume = v;
  keys::sound.set(world().store(), v);
}

void AudioManager::musiceSlidervolumeChange() {
  if (!MusiceSlider) return;
  if (AudioSource* m = ButtonClick.get()) m->volume = MusiceSlider->value();
}

// The new values must be stored before LoadValue, which reads them back into the sliders and the
// listener; the other way round the sliders would jump back to the old ones. Setting once makes a
// later start() read the saved volumes.
void AudioManager::SaveVolumn() {
  PreferenceStore& s = world().store();
  if (soundslider) keys::VolumnValue.set(s, soundslider->value());
  if (MusiceSlider) keys::MusiceValue.set(s, MusiceSlider->value());
  LoadValue();
  once = true;
}

void AudioManager::saveSensity() {
  // The sensitivity comes from its own slider; reading the music slider here stored the music
  // volume as the steering sensitivity.
  if (Slider* sl = sensitivitySlider.get()) keys::slider.set(world().store(), sl->value());
}

void AudioManager::LoadValue() {
  const PreferenceStore& s = world().store();
  const float sound = keys::VolumnValue.get(s), music = keys::MusiceValue.get(s);
  if (Slider* sl = soundslider.get()) sl->set_value_without_notify(sound);
  if (Slider* sl = MusiceSlider.get()) sl->set_value_without_notify(music);
  AudioListener::volume = sound;
}

// With once unset, both stored volumes become 1.0, so a stored 0.4 reads 1.0 afterwards; with it
// set, the sources take the stored values. Either way LoadValue runs last, on what the store now
// holds.
void AudioManager::start() {
  PreferenceStore& s = world().store();
  if (once) {
    if (AudioSource* a = audioSource.get()) a->volume = keys::VolumnValue.get(s);
    if (AudioSource* m = ButtonClick.get()) m->volume = keys::MusiceValue.get(s);
  } else {
    keys::VolumnValue.set(s, 1.0f);
    keys::MusiceValue.set(s, 1.0f);
  }
  LoadValue();
}

}  // namespace sky
