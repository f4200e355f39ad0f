/*
 * Takes the player out of a checkpoint stop in two presses. Continue_1Btn restores the HUD, slows
 * the aircraft and reveals Continue_2; Button_2 then hides the panel and that second button.
 */
#include "game/level_play/check_point_break.hpp"

#include "engine/core/world.hpp"
#include "game/level_play/flight_kit_links.hpp"
#include "game/level_play/level_manager.hpp"

namespace sky {


void CheckPointBreak::bind(Binder<CheckPointBreak>& b) {
  b.op("Continue_1Btn", &CheckPointBreak::Continue_1Btn);
  b.op("Button_2", &CheckPointBreak::Button_2);
  b.op("Continue_2Btn", &CheckPointBreak::Continue_2Btn);
  b.field("ObjectivePanel", &CheckPointBreak::ObjectivePanel);
  b.field("Continue_1", &CheckPointBreak::Continue_1);
  b.field("Continue_2", &CheckPointBreak::Continue_2);
}

void CheckPointBreak::on_destroy() {
  // Only the holder clears the slot, so a newer panel that took it in on_start keeps it.
  if (Instance == this) Instance = nullptr;
}

void CheckPointBreak::Continue_1Btn() {
  if (Continue_1) Continue_1->set_active(false);
  // The list holds the refs' addresses, so an empty one is skipped and the others still come on.
  for (auto* o : {&Slider, &touchControlsPanel, &EnemyLeft, &Time, &Score, &ChangeVew, &Pause, &MiniMap, &Health})
    if (*o) (*o)->set_active(true);
  // The objective panel's own behaviour (its animation) stops; the panel stays as it is.
  if (ObjectivePanel)
    for (auto& b : ObjectivePanel->behaviours()) b->set_enabled(false);
  if (LevelManager::Instance) set_forward_speed(LevelManager::Instance->playerFlightModel, 15);
  if (Continue_2) Continue_2->set_active(true);
}

void CheckPointBreak::Button_2() {
  if (ObjectivePanel) ObjectivePanel->set_active(false);
  if (Continue_2) Continue_2->set_active(false);
}

}  // namespace sky
