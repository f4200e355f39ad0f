/*
 * Turns the stored level and aircraft choice into a running level, then watches the kill count
 * until the level is won. The start-up step settles the level number first, since the record
 * lookup, the aircraft choice, the spawn point and the sky all depend on it. Placing the aircraft
 * and starting the environment load happen at once, while timed routines bring in the level
 * objects and the controls. Kill events raise a shared counter, and the per-frame update compares
 * it with the quota and starts the completion routine once.
 */
#include "game/level_play/level_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_names.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/aircraft/flight_model.hpp"
#include "game/events/enemy_down.hpp"
#include "game/level_play/flight_kit_links.hpp"
#include "game/level_play/game_manager.hpp"
#include "game/level_play/level_play_rules.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/player_data/preferences.hpp"
#include "game/shared/scene_names.hpp"

namespace sky {


void LevelManager::bind(Binder<LevelManager>& b) {
  b.op("reportKill", &LevelManager::reportKill);
  b.op("enablePlayer", &LevelManager::enablePlayer);
  b.op("selectEnv", &LevelManager::selectEnv);
  b.op("leveltask", &LevelManager::leveltask);
  b.op("enableSecondaryEnemies", &LevelManager::enableSecondaryEnemies);
  b.op("LoadScene", &LevelManager::LoadScene);
  b.op("enableAllUi", &LevelManager::enableAllUi);
  b.op("enableTutComponent", &LevelManager::enableTutComponent);
  b.op("endTut", &LevelManager::endTut);
  b.op("raceBtnsTut", &LevelManager::raceBtnsTut);
  b.op("shootingTut", &LevelManager::shootingTut);
  b.op("respawnTutPlayer", &LevelManager::respawnTutPlayer);
  b.field("totalKills", &LevelManager::totalKills);
  b.field("isComp", &LevelManager::isComp);
  b.field("secondaryEnemiesEnabled", &LevelManager::secondaryEnemiesEnabled);
  b.field("curLevel", &LevelManager::curLevel);
  b.field("Player", &LevelManager::Player);
  b.field("respawnPlayer", &LevelManager::respawnPlayer);
  b.field("skies", &LevelManager::skies);
  b.field("sceneSky", &LevelManager::sceneSky);
  b.field("PlayerJets", &LevelManager::PlayerJets);
  b.field("jetno", &LevelManager::jetno);
  b.field("playerFlightModel", &LevelManager::playerFlightModel);
  b.field("gameplay_canvas", &LevelManager::gameplay_canvas);
  b.field("tutorialSpawnPoint", &LevelManager::tutorialSpawnPoint);
  b.field("objecivePanel", &LevelManager::objecivePanel);
  b.field("objecivePanelText", &LevelManager::objecivePanelText);
  b.field("gameplayPanel", &LevelManager::gameplayPanel);
  b.field("gameplayButtons", &LevelManager::gameplayButtons);
  b.field("instruction", &LevelManager::instruction);
  b.field("instructionSprites", &LevelManager::instructionSprites);
  b.field("camButton", &LevelManager::camButton);
  b.field("pauseButton", &LevelManager::pauseButton);
  b.field("enemyCounter", &LevelManager::enemyCounter);
  b.field("gameManager", &LevelManager::gameManager);
  b.field("respawned", &LevelManager::respawned);
  b.field("level1checkPoint", &LevelManager::level1checkPoint);
  b.field("UiTutComponents", &LevelManager::UiTutComponents);
  b.field("tutPlayer", &LevelManager::tutPlayer);
  b.field("joyStickEffect", &LevelManager::joyStickEffect);
  b.field("JoySticksubTitle", &LevelManager::JoySticksubTitle);
  b.field("fader", &LevelManager::fader);
  b.field("raceBtnsSubTitle", &LevelManager::raceBtnsSubTitle);
  b.field("raceButtonEffect", &LevelManager::raceButtonEffect);
  b.field("cruiseSubTitle", &LevelManager::cruiseSubTitle);
  // The current record, for scripts: "LevelManager.totalEnimies", "LevelManager.LevelObject".
  b.field_fn("totalEnimies", [](LevelManager& m) { return m.quota(); });
  // With no current record these getters answer with an empty reference, -1 for the environment or
  // an empty string, so a script can read them without checking first.
  b.field_fn("LevelObject", [](LevelManager& m) { return m.current() ? m.current()->LevelObject : Ref<GameObject>(); });
  b.field_fn("secondaryEnemiesObject",
             [](LevelManager& m) { return m.current() ? m.current()->secondaryEnemiesObject : Ref<GameObject>(); });
  b.field_fn("envNum", [](LevelManager& m) { return m.current() ? m.current()->envNum : -1; });
  b.field_fn("instructionSprite",
             [](LevelManager& m) { return m.current() ? m.current()->instructionSprite : std::string(); });
  b.field_fn("levelCount", [](LevelManager& m) { return static_cast<int>(m.myLevels.size()); });
}

// The kill connection is made here rather than in on_start, so a kill reported before the level is
// chosen still counts.
void LevelManager::on_created() {
  Instance = this;
  LevelPlayRules::put_in_place();
  kills_ = enemy_down(world()).connect([this](const EnemyDown&) { reportKill(); }, kill_path::kCounter);
}

void LevelManager::on_destroy() {
  // Instance is cleared only while it still points here, so a manager created later keeps its
  // place when this one goes.
  if (Instance == this) Instance = nullptr;
  // The connected lambda holds a bare this, so the connection has to end with the object.
  kills_.reset();
}

const Level_Data* LevelManager::current() const {
  // curLevel counts from 1 and myLevels from 0: level 3 reads myLevels[2], while 0 or a number
  // past the last record gives null.
  if (curLevel < 1 || curLevel > static_cast<int>(myLevels.size())) return nullptr;
  return &myLevels[static_cast<size_t>(curLevel - 1)];
}

int LevelManager::quota() const { return current() ? current()->totalEnimies : 0; }

void LevelManager::reportKill() {
  // Only the count and its display change here; on_update compares the total with the quota, so
  // however a kill is reported, completion starts from one place.
  ++totalKills;
  // Most levels hold more enemies than their quota: kills past it leave none still to kill, not
  // a negative count.
  if (enemyCounter) enemyCounter->text = std::to_string(std::max(0, quota() - totalKills));
}

// The stored level picks the record; a number the scene has no record for (a damaged or
// hand-edited store) plays the nearest level instead and stores that one, so the level that is
// played, paid and unlocked from is always the level the store names. "levelUnlock" and the
// level flags are left alone.
int LevelManager::choose_level() {
  const int stored = Preferences::Instance()->Level();
  const int n = static_cast<int>(myLevels.size());
  // With no records there is nothing to fall back to: the stored number goes back unchanged, and
  // on_start stops when current() finds no record.
  if (n == 0 || (stored >= 1 && stored <= n)) return stored;
  // In a scene of 10 records a stored 0 plays level 1 and a stored 14 plays level 10.
  const int fallback = stored < 1 ? 1 : n;
  Log::warn("stored level " + std::to_string(stored) + " is not a level of this scene (1 to " + std::to_string(n) +
            "): playing level " + std::to_string(fallback));
  Preferences::Instance()->setLevel(fallback);
  return fallback;
}

// Level 2 always flies aircraft 1 and level 4 aircraft 2, and that choice is kept. A stored
// index the scene has no aircraft for flies the first aircraft and leaves the store as it is.
int LevelManager::choose_aircraft() {
  int index = 0;
  if (curLevel == 4) index = 2;
  else if (curLevel == 2) index = 1;
  // The fixed choice is stored before the check below that the scene has that aircraft, so a
  // fallback changes what is flown but not what is stored.
  if (curLevel == 4 || curLevel == 2) Preferences::Instance()->SetCurrentPlayer(index);
  else index = Preferences::Instance()->GetCurrentPlayer();
  const int n = static_cast<int>(PlayerJets.size());
  // An index can be within range and still name an empty slot, so both are checked.
  if (index >= 0 && index < n && PlayerJets[static_cast<size_t>(index)]) return index;
  for (int i = 0; i < n; ++i) {
    if (!PlayerJets[static_cast<size_t>(i)]) continue;
    Log::warn("aircraft index " + std::to_string(index) + " is not an aircraft of this scene: flying aircraft " +
              std::to_string(i));
    return i;
  }
  Log::error("the gameplay scene has no player aircraft");
  // Index 0 names no usable aircraft here; on_start checks it against the list size, and Player
  // ends up empty.
  return 0;
}

void LevelManager::on_start() {
  // Must come first: choose_aircraft, current() and quota() all read curLevel.
  curLevel = choose_level();
  if (!current()) {
    Log::error("the gameplay scene holds no level records: nothing to play");
    return;
  }
  jetno = choose_aircraft();
  Player = jetno < static_cast<int>(PlayerJets.size()) ? PlayerJets[static_cast<size_t>(jetno)] : Ref<GameObject>();
  if (enemyCounter) enemyCounter->text = std::to_string(quota());
  // Has to be set before enablePlayer, which hands this flight model to aircraft_placed.
  playerFlightModel = Player ? flight_model_of(*Player) : Ref<FlightModel>();
  enablePlayer();
  selectEnv();
  // The two routines run side by side: the level objects come in after 2.5 s and the controls
  // after 3.5 s, so the level is there before its buttons.
  start_routine(activateLevel());
  start_routine(manageUI());
}

void LevelManager::on_update() {
  if (curLevel == 1 && world().input().get_button(input_names::kFire1)) endTut();
  if (current() && totalKills >= quota() && !isComp) {
    // Set before the routine starts, so the updates during its 3 s wait do not start a second one.
    isComp = true;
    start_routine(LevellCom());
  }
}

// Aircraft other than the chosen one are destroyed, not hidden, so changing jetno after this call
// cannot bring another one in.
void LevelManager::enablePlayer() {
  for (size_t i = 0; i < PlayerJets.size(); ++i) {
    GameObject* jet = PlayerJets[i].get();
    if (!jet) continue;
    if (static_cast<int>(i) == jetno) jet->set_active(true);
    else world().destroy(jet);
  }
  if (!Player || !respawnPlayer) return;
  // Until completeTutDone is set, which the first won level does, the aircraft starts at the
  // tutorial's spawn point, whichever level is played. With no point to start from it stays where
  // the scene put it.
  GameObject* from = keys::completeTutDone.is_set(world().store())
                         ? (current() ? current()->SpawnPoint.get() : nullptr)
                         : tutorialSpawnPoint.get();
  if (!from) return;
  Player->transform().set_position(from->transform().position());
  Player->transform().set_rotation(from->transform().rotation());
  aircraft_placed(playerFlightModel);
}

void LevelManager::selectEnv() {
  const Level_Data* rec = current();
  if (!rec) return;
  // The same envNum picks the sky from the list and the scene from the switch, independently: a
  // missing sky is logged and the scene still loads, while a number outside 0 to 2 loads no scene.
  if (rec->envNum >= 0 && rec->envNum < static_cast<int>(skies.size())) {
    sceneSky = skies[static_cast<size_t>(rec->envNum)];
    world().render_settings().skybox = sceneSky;
  } else Log::once("level-sky", "no sky for environment " + std::to_string(rec->envNum));
  switch (rec->envNum) {
    case 0: LoadScene(scene_names::kSea); break;
    case 1: LoadScene(scene_names::kGreen); break;
    case 2: LoadScene(scene_names::kDesert); break;
    default: break;
  }
}

void LevelManager::LoadScene(std::string sceneName) { start_routine(LoadSceneAdditive(std::move(sceneName))); }

// The name is taken by value because the routine outlives the call that started it and needs its
// own copy after the first wait.
Routine LevelManager::LoadSceneAdditive(std::string sceneName) {
  co_await NextFrame{};
  auto op = world().scenes().load_async(sceneName, true);
  // Activation is held back until progress reaches 0.9; the loop then keeps polling until the load
  // reports done.
  op->allow_scene_activation = false;
  for (;;) {
    if (op->done()) co_return;
    if (op->progress() >= 0.9f) op->allow_scene_activation = true;
    co_await NextFrame{};
  }
}

Routine LevelManager::activateLevel() {
  co_await WaitSeconds(2.5);
  for (size_t i = 0; i < myLevels.size(); ++i) {
    GameObject* level = myLevels[i].LevelObject.get();
    if (!level) continue;
    // The loop index counts from 0, so level 3 keeps entry 2; the other levels' objects are
    // destroyed.
    if (static_cast<int>(i) == curLevel - 1) level->set_active(true);
    else world().destroy(level);
  }
}

Routine LevelManager::manageUI() {
  PreferenceStore& store = world().store();
  const bool tutorialDone = keys::levelNo1Tut.is_set(store);
  if (tutorialDone || keys::mode.get(store) != 0) {
    // The index is unchecked because on_start returns before starting this routine when curLevel
    // has no record.
    Level_Data& rec = myLevels[static_cast<size_t>(curLevel - 1)];
    // A record without its own picture takes the shared second one. It is written into the record,
    // so the instructionSprite script field shows it as well.
    if (rec.instructionSprite.empty() && instructionSprites.size() > 1) rec.instructionSprite = instructionSprites[1];
    if (instruction) instruction->sprite = rec.instructionSprite;
  } else {
    if (instruction && !instructionSprites.empty()) instruction->sprite = instructionSprites[0];
    if (camButton) camButton->interactable = false;
    if (pauseButton) pauseButton->interactable = false;
  }
  co_await WaitSeconds(3.5);
  // The picture belongs to the first seconds of the level only.
  if (instruction) instruction->game_object().set_active(false);
  if (gameplayButtons) gameplayButtons->set_active(true);
  if (gameplayPanel) gameplayPanel->set_active(true);
  // Read afresh after the wait: a fire press on level 1 in those seconds may have finished the
  // tutorial, and then the objective is shown instead of the stick stage.
  if (keys::levelNo1Tut.is_set(world().store())) {
    leveltask();
    enableAllUi();
  } else {
    start_routine(joystickTutoial());
  }
}

void LevelManager::leveltask() {
  if (const Level_Data* rec = current(); rec && objecivePanelText) objecivePanelText->text = rec->Objectives;
  if (objecivePanel) objecivePanel->set_active(true);
  // The panel is hidden by a separate routine after 5 s, so this call returns at once and can be
  // used as a plain script operation.
  start_routine(disableObjective());
}

Routine LevelManager::disableObjective() {
  co_await WaitSeconds(5);
  if (objecivePanel) objecivePanel->set_active(false);
}

void LevelManager::enableSecondaryEnemies() {
  // The second wave comes in once per level; later calls leave the panel and its text alone.
  if (secondaryEnemiesEnabled) return;
  const Level_Data* rec = current();
  if (rec && objecivePanelText) objecivePanelText->text = rec->secondaryObjectives;
  if (objecivePanel) objecivePanel->set_active(true);
  if (rec && rec->secondaryEnemiesObject) rec->secondaryEnemiesObject->set_active(true);
  secondaryEnemiesEnabled = true;
}

Routine LevelManager::LevellCom() {
  // A manager assigned to this object takes precedence over the shared instance.
  GameManager* gm = gameManager ? gameManager : GameManager::instance;
  if (gm && gm->compInstruction) gm->compInstruction->set_active(true);
  co_await WaitSeconds(3);
  if (curLevel == 1 && gameplay_canvas) gameplay_canvas->sorting_order = 2;
  // Looked up again because 3 s have passed: the manager found before the wait may no longer be
  // the current one.
  gm = gameManager ? gameManager : GameManager::instance;
  if (gm) gm->LevelComplete();
}

}  // namespace sky
