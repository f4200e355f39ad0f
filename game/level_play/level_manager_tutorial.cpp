// The first-level tutorial on the level setup: the stick stage, the checkpoint stage with the
// tutorial aircraft and the speed buttons, and the fire stage that ends it for good.
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/level_play/flight_kit_links.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {
namespace {
void show(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->set_active(on);
}
// The checkpoint waits this far ahead of the tutorial aircraft along the world's z axis.
constexpr float kCheckpointAhead = 700;
}  // namespace

void LevelManager::enableAllUi() {
  for (auto& c : UiTutComponents) show(c, true);
}

void LevelManager::enableTutComponent(int compIndex) {
  for (auto& c : UiTutComponents) show(c, false);
  if (compIndex >= 0 && compIndex < static_cast<int>(UiTutComponents.size()))
    show(UiTutComponents[static_cast<size_t>(compIndex)], true);
}

// The stick stage: its highlight and subtitle, then the checkpoint stage 3 s later. The wait is
// on the real clock, so a pause does not hold the stick stage.
Routine LevelManager::joystickTutoial() {
  show(joyStickEffect, true);
  show(JoySticksubTitle, true);
  co_await WaitRealSeconds(3);
  raceBtnsTut();
}

void LevelManager::raceBtnsTut() { start_routine(raceTutStart()); }

// A level already won (or being left) keeps its tutorial still: no fade over the result panel and
// no tutorial aircraft brought back after the won level's aircraft has gone.
Routine LevelManager::raceTutStart() {
  co_await WaitSeconds(3);
  if (!isComp) {
    show(fader, true);
    co_await WaitSeconds(0.8);
  }
  // The stick stage ends either way: its pulsing highlight must not stay behind the result panel.
  show(joyStickEffect, false);
  show(JoySticksubTitle, false);
  if (isComp) co_return;
  enableTutComponent(1);
  respawnTutPlayer();
  show(raceBtnsSubTitle, true);
  for (size_t i = 0; i < 2 && i < raceButtonEffect.size(); ++i) show(raceButtonEffect[i], true);
}

// The player's aircraft gives way to the tutorial aircraft at the level's spawn point, with the
// checkpoint ahead of it. From here on the tutorial aircraft is the one in play, so whatever
// follows the player (radar, waypoint distance, second-wave zone, speed changes) follows it.
void LevelManager::respawnTutPlayer() {
  if (respawned) return;
  respawned = true;
  GameObject* tut = tutPlayer.get();
  const Level_Data* rec = current();
  if (!tut || !rec || !rec->SpawnPoint) {
    Log::once("tutorial-aircraft", "the tutorial has no aircraft or spawn point: the player keeps flying");
    return;
  }
  show(Player, false);
  tut->transform().set_position(rec->SpawnPoint->transform().position());
  tut->transform().set_rotation(rec->SpawnPoint->transform().rotation());
  flight_view_follow(world(), tut);
  tut->set_active(true);
  Player = tut;
  playerFlightModel = flight_model_of(*tut);
  aircraft_placed(playerFlightModel);
  if (GameObject* cp = level1checkPoint.get()) {
    cp->transform().set_position(tut->transform().position() + glm::vec3(0, 0, kCheckpointAhead));
    cp->set_active(true);
  }
}

void LevelManager::shootingTut() {
  show(fader, true);
  start_routine(shotingCo());
}

Routine LevelManager::shotingCo() {
  co_await WaitSeconds(0.8);
  if (isComp) co_return;
  show(raceBtnsSubTitle, false);
  show(level1checkPoint, false);
  enableTutComponent(4);
  if (!UiTutComponents.empty()) show(UiTutComponents[0], true);
  show(cruiseSubTitle, true);
}

// Fire on level 1 finishes the tutorial for good; the routines still running carry on for this
// level. The prompt to fire goes with any press, so one shown after an early press does not
// stay up for the rest of the level.
void LevelManager::endTut() {
  show(cruiseSubTitle, false);
  if (keys::levelNo1Tut.is_set(world().store())) return;
  keys::levelNo1Tut.set(world().store(), 1);
}

}  // namespace sky
