/*
 * Settles what closing the settings does when a slider no longer matches its stored volume.
 * close_settings hides the question, raises it or leaves; keep_changes and drop_changes answer it,
 * and both hide it before they leave through MainMenuUI. unsaved compares the live sliders with
 * the store on every call, so there is no changed flag to keep in step.
 */
#include "game/front_end/unsaved_settings_prompt.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "game/front_end/audio_manager.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/panel_switch.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {
namespace {

bool differs(const Ref<Slider>& slider, float stored) {
  const Slider* sl = slider.get();
  // A missing slider counts as unchanged and cannot raise the question. The tolerance absorbs
  // float rounding: 0.5 against 0.50005 is equal, 0.5 against 0.51 is not.
  return sl && std::abs(sl->value() - stored) > 1e-4f;
}

}  // namespace

void UnsavedSettingsPrompt::bind(Binder<UnsavedSettingsPrompt>& b) {
  b.op("close_settings", &UnsavedSettingsPrompt::close_settings);
  b.op("keep_changes", &UnsavedSettingsPrompt::keep_changes);
  b.op("drop_changes", &UnsavedSettingsPrompt::drop_changes);
  b.field("prompt", &UnsavedSettingsPrompt::prompt);
  b.field_fn("unsaved", [](UnsavedSettingsPrompt& p) { return p.unsaved(); });
}

bool UnsavedSettingsPrompt::unsaved() const {
  const AudioManager* a = audio.get();
  if (!a) return false;
  const PreferenceStore& s = world().store();
  // The steering sensitivity is stored as its slider moves: only the volumes wait for SAVE.
  return differs(a->soundslider, AudioManager::kept_volume(s, keys::VolumnValue)) ||
         differs(a->MusiceSlider, AudioManager::kept_volume(s, keys::MusiceValue));
}

void UnsavedSettingsPrompt::close_settings() {
  // Tested before unsaved(): a close with the question up only hides it and leaves the sliders as
  // moved. The other way round, the question could not be dismissed while a volume differs.
  if (shown(prompt)) return show(prompt, false);
  if (unsaved()) return show(prompt, true);
  if (MainMenuUI* menu = MainMenuUI::instance) menu->SetingBack();
}

void UnsavedSettingsPrompt::keep_changes() {
  show(prompt, false);
  if (AudioManager* a = audio.get()) {
    a->SaveVolumn();
    a->saveSensity();
  }
  if (MainMenuUI* menu = MainMenuUI::instance) {
    menu->PlaySound();
    menu->SetingBack();
  }
}

void UnsavedSettingsPrompt::drop_changes() {
  show(prompt, false);
  if (AudioManager* a = audio.get()) {
    const PreferenceStore& s = world().store();
    // Through the sliders' own change handlers, so the volumes heard follow them back.
    if (Slider* sl = a->soundslider.get()) sl->set_value(AudioManager::kept_volume(s, keys::VolumnValue));
    if (Slider* sl = a->MusiceSlider.get()) sl->set_value(AudioManager::kept_volume(s, keys::MusiceValue));
  }
  if (MainMenuUI* menu = MainMenuUI::instance) menu->SetingBack();
}

}  // namespace sky
