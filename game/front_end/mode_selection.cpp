#include "game/front_end/mode_selection.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/panel_switch.hpp"
#include "game/level_play/level_progression.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {


void modeSelection::bind(Binder<modeSelection>& b) {
  b.op("modeBtn", &modeSelection::modeBtn);
  b.op("unlockMode", &modeSelection::unlockMode);
  b.op("PlayMode", &modeSelection::PlayMode);
  b.op("checkModePogress", &modeSelection::checkModePogress);
  b.field("modeSelectionPanel", &modeSelection::modeSelectionPanel);
  b.field("bigModes", &modeSelection::bigModes);
  b.field("modeSelected", &modeSelection::modeSelected);
  b.field("progressSlider", &modeSelection::progressSlider);
  b.field("startBtn", &modeSelection::startBtn);
  b.field("unlockWithAdsBtn", &modeSelection::unlockWithAdsBtn);
  b.field("mode2Lock", &modeSelection::mode2Lock);
  b.field("mode3Lock", &modeSelection::mode3Lock);
  b.field("modeCompleted", &modeSelection::modeCompleted);
  b.field("selectedModeId", &modeSelection::selectedModeId);
  b.field("currentModeProgress", &modeSelection::currentModeProgress);
  b.field("cardProgress", &modeSelection::cardProgress);
  b.field_fn("progress", [](modeSelection& m) { return m.progressSlider ? m.progressSlider->value() : 0.0f; });
}

int modeSelection::mode_offset(int btnId) { return btnId >= 0 && btnId < kModeCount ? btnId * kLevelsPerMode : -1; }

void modeSelection::on_created() { instance = this; }
void modeSelection::on_destroy() {
  if (instance == this) instance = nullptr;
}

void modeSelection::on_start() {
  // The first level of each mode and the first mode are always open.
  PreferenceStore& s = world().store();
  for (int level : {1, 9, 17}) s.set_int(level_key(level), 1);
  s.set_int(mode_key(0), 1);
  started_ = true;
  checkModePogress();
}

void modeSelection::on_enable() {
  if (started_) checkModePogress();
}

void modeSelection::checkModePogress() {
  const PreferenceStore& s = world().store();
  const int open = LevelProgression::open_levels_in_mode(s, LevelProgression::mode_offset(s));
  currentModeProgress = static_cast<float>(open);
  if (Slider* sl = progressSlider.get()) sl->set_value_without_notify(currentModeProgress * 0.125f);
  show(modeCompleted, currentModeProgress >= kLevelsPerMode);
  setLocks();
  showCardProgress();
}

void modeSelection::on_update() {
  // A level can open while the list is up (a reward paid over it): the cards follow the store.
  showCardProgress();
  setLocks();
}

void modeSelection::showCardProgress() {
  const PreferenceStore& s = world().store();
  for (int k = 0; k < static_cast<int>(cardProgress.size()); ++k)
    if (Text* t = cardProgress[k].get())
      t->text = "LEVELS " + std::to_string(LevelProgression::open_levels_in_mode(s, k * kLevelsPerMode)) + " / " +
                std::to_string(kLevelsPerMode);
}

void modeSelection::setLocks() {
  show(mode2Lock, world().store().get_int(mode_key(1)) != 1);
  show(mode3Lock, world().store().get_int(mode_key(2)) != 1);
}

void modeSelection::modeBtn(int btnId) {
  PreferenceStore& s = world().store();
  keys::SetMyMode.set(s, btnId);
  if (MainMenuUI* menu = MainMenuUI::instance) menu->Modenext();
  show_page(btnId);
  if (const int offset = mode_offset(btnId); offset >= 0) keys::mode.set(s, offset);
  checkModePogress();
}

void modeSelection::show_page(int btnId) {
  for (auto& o : bigModes) show(o, false);
  for (auto& o : modeSelected) show(o, false);
  const bool open = world().store().get_int(mode_key(btnId)) == 1;
  show(startBtn, open);
  show(unlockWithAdsBtn, !open);
  // A button index outside the lists shows no mode picture rather than reading past them.
  if (btnId >= 0 && btnId < static_cast<int>(bigModes.size())) show(bigModes[btnId], true);
  if (btnId >= 0 && btnId < static_cast<int>(modeSelected.size())) show(modeSelected[btnId], true);
  selectedModeId = btnId;
}

void modeSelection::show_current_mode_page() {
  // "SetMyMode" may name another mode than the level just played (a level of the first mode
  // picked from the plain list of every level): the page follows "mode", which START reads.
  show_page(LevelProgression::mode_offset(world().store()) / kLevelsPerMode);
  checkModePogress();
}

void modeSelection::unlockMode() {
  world().store().set_int(mode_key(selectedModeId), 1);
  modeBtn(selectedModeId);
}

void modeSelection::PlayMode() {
  show(modeSelectionPanel, false);
  if (AnalyticsService* a = world().services().analytics) {
    a->log_event("mode_selection");
    a->log_event("mode_selection" + std::to_string(keys::mode.get(world().store())));
  }
}

}  // namespace sky
