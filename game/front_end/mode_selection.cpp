/*
 * Keeps the mode cards and the mode page in step with the store, which holds the unlock keys, the
 * level keys and the chosen mode's offset. A mode button writes the choice and then lays out the
 * page; unlocking writes the key and goes through the same button path. Start opens the first
 * levels before any progress is counted, and later frames re-read the counts and locks.
 */
#include "game/front_end/mode_selection.hpp"

#include <algorithm>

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
  const int modes = LevelProgression::modes().size();
  // Starts at 1 because the first mode has no lock mark. The list's size is checked when the field
  // is read, since binding is static and has no instance to ask.
  for (int k = 1; k < modes; ++k)
    b.field_fn(ModeTable::lock_mark(k), [k](modeSelection& m) {
      return k < static_cast<int>(m.modeLocks.size()) ? m.modeLocks[static_cast<size_t>(k)].get() : nullptr;
    });
  b.field("modeCompleted", &modeSelection::modeCompleted);
  b.field("selectedModeId", &modeSelection::selectedModeId);
  b.field("currentModeProgress", &modeSelection::currentModeProgress);
  b.field("cardProgress", &modeSelection::cardProgress);
  b.field_fn("progress", [](modeSelection& m) { return m.progressSlider ? m.progressSlider->value() : 0.0f; });
}

int modeSelection::mode_offset(int btnId) {
  const ModeRecord* m = LevelProgression::modes().at(btnId);
  return m ? m->offset() : -1;
}

void modeSelection::on_created() { instance = this; }
void modeSelection::on_destroy() {
  if (instance == this) instance = nullptr;
}

// Runs on every start and writes the same values again, so a fresh store and an old one both end
// up with these keys set to 1. The progress check has to follow the loop, or it would count the
// first levels as closed.
void modeSelection::on_start() {
  // The first level of each mode and the first mode are always open.
  PreferenceStore& s = world().store();
  for (const ModeRecord& m : LevelProgression::modes().modes()) {
    s.set_int(level_key(m.firstLevel), 1);
    if (m.open_from_start()) s.set_int(m.unlockKey, 1);
  }
  started_ = true;
  checkModePogress();
}

void modeSelection::on_enable() {
  // Enabling before on_start is skipped: the first levels may not be stored as open yet, and
  // on_start makes its own check.
  if (started_) checkModePogress();
}

// Refreshes everything that depends on the current mode. Progress counts open levels, not won
// ones: with 4 of 8 open the slider stands at 0.5, and the completed mark shows at 8 of 8. The
// count of levels is held to at least 1 so the division is never by zero.
void modeSelection::checkModePogress() {
  const PreferenceStore& s = world().store();
  const int open = LevelProgression::open_levels_in_mode(s, LevelProgression::mode_offset(s));
  const int levels = std::max(1, LevelProgression::current_mode(s).levelCount);
  currentModeProgress = static_cast<float>(open);
  if (Slider* sl = progressSlider.get()) sl->set_value_without_notify(currentModeProgress / static_cast<float>(levels));
  show(modeCompleted, currentModeProgress >= static_cast<float>(levels));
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
  // New entries start at -1, which no count of open levels equals, so a card's first pass writes
  // its label. Entries already there keep their value.
  shownOpen_.resize(cardProgress.size(), -1);
  for (int k = 0; k < static_cast<int>(cardProgress.size()); ++k) {
    const ModeRecord* mode = LevelProgression::modes().at(k);
    Text* t = cardProgress[static_cast<size_t>(k)].get();
    // A card without a label or a mode is skipped before its count is recorded, so a label that
    // turns up later is still written.
    if (!t || !mode) continue;
    // Read every frame (a level can open under the list), written only when the count moves.
    const int open = LevelProgression::open_levels_in_mode(s, mode->offset());
    if (open == shownOpen_[static_cast<size_t>(k)]) continue;
    shownOpen_[static_cast<size_t>(k)] = open;
    t->text = "LEVELS " + std::to_string(open) + " / " + std::to_string(mode->levelCount);
  }
}

void modeSelection::setLocks() {
  // Index 0 is passed over, as the first mode has no lock mark.
  for (size_t k = 1; k < modeLocks.size(); ++k) show(modeLocks[k], !LevelProgression::mode_open(world().store(), static_cast<int>(k)));
}

// Two keys are written in different units: SetMyMode takes the button index, "mode" the level
// offset, so button 1 stores 1 and 8. The offset must be stored before checkModePogress, which
// counts the levels of the stored mode.
void modeSelection::modeBtn(int btnId) {
  PreferenceStore& s = world().store();
  keys::SetMyMode.set(s, btnId);
  if (MainMenuUI* menu = MainMenuUI::instance) menu->Modenext();
  show_page(btnId);
  // An index no mode has gives -1, and the mode stored before stays.
  if (const int offset = mode_offset(btnId); offset >= 0) keys::mode.set(s, offset);
  checkModePogress();
}

// Hides all pictures first, then shows the one for btnId, so the lists need not be of equal
// length. Stores nothing; selectedModeId is what unlockMode acts on later.
void modeSelection::show_page(int btnId) {
  for (auto& o : bigModes) show(o, false);
  for (auto& o : modeSelected) show(o, false);
  const ModeRecord* mode = LevelProgression::modes().at(btnId);
  // A missing mode counts as closed, which keeps the start button hidden for it.
  const bool open = mode && world().store().get_int(mode->unlockKey) == 1;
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
  show_page(LevelProgression::modes().index_of_offset(LevelProgression::mode_offset(world().store())));
  checkModePogress();
}

void modeSelection::unlockMode() {
  // The key is written before modeBtn runs, because the page reads it to swap the unlock button
  // for the start button.
  if (const ModeRecord* mode = LevelProgression::modes().at(selectedModeId)) world().store().set_int(mode->unlockKey, 1);
  modeBtn(selectedModeId);
}

void modeSelection::PlayMode() {
  show(modeSelectionPanel, false);
  if (AnalyticsService* a = world().services().analytics) {
    a->log_event("mode_selection");
    // The suffix is the level offset, not the button index: the second mode logs
    // "mode_selection8".
    a->log_event("mode_selection" + std::to_string(keys::mode.get(world().store())));
  }
}

}  // namespace sky
