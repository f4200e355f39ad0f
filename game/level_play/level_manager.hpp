#pragma once
// The level setup of the gameplay scene: reads the chosen level and aircraft, places the
// aircraft, loads the environment, activates the level and counts kills toward its quota.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/world_instance.hpp"

namespace sky {

class Button;
class Canvas;
class FlightModel;
class GameManager;
class Image;
class Text;

struct Level_Data {
  Ref<GameObject> LevelObject;
  Ref<GameObject> SpawnPoint;
  std::string Objectives;
  std::string secondaryObjectives;
  int envNum = 0;
  std::string instructionSprite;
  int totalEnimies = 0;
  bool haveSecondaryEnemies = false;
  int secondaryEnemies = 0;
  Ref<GameObject> secondaryEnemiesObject;
};

class LevelManager : public Behaviour {
 public:
  static constexpr const char* kClassName = "LevelManager";
  static inline WorldInstance<LevelManager> Instance;

  int totalKills = 0;
  bool isComp = false;
  bool secondaryEnemiesEnabled = false;
  std::vector<Level_Data> myLevels;
  int curLevel = 1;
  Ref<GameObject> Player;
  bool respawnPlayer = true;
  std::vector<std::string> skies;  // sky ids by envNum
  std::string sceneSky;            // the sky set for this level (what the renderer draws)
  std::vector<Ref<GameObject>> PlayerJets;
  Ref<FlightModel> playerFlightModel;
  int jetno = 0;
  Ref<Canvas> gameplay_canvas;
  Ref<GameObject> tutorialSpawnPoint;
  Ref<GameObject> objecivePanel;
  Ref<Text> objecivePanelText;
  Ref<GameObject> gameplayPanel, gameplayButtons;
  Ref<Image> instruction;
  std::vector<std::string> instructionSprites;
  Ref<Button> camButton, pauseButton;
  Ref<Text> enemyCounter;
  GameManager* gameManager = nullptr;

  // The first-level tutorial (level_manager_tutorial.cpp). UiTutComponents are the groups of
  // controls the tutorial brings in stage by stage: 1 with the checkpoint, 4 and 0 with fire.
  bool respawned = false;
  Ref<GameObject> level1checkPoint;
  std::vector<Ref<GameObject>> UiTutComponents;
  Ref<GameObject> joyStickEffect, JoySticksubTitle, fader, raceBtnsSubTitle;
  std::vector<Ref<GameObject>> raceButtonEffect;
  Ref<GameObject> tutPlayer, cruiseSubTitle;

  // The kill report: one more kill, and the counter shows the quota minus the kills so far.
  void reportKill();

  void enablePlayer();
  void selectEnv();
  void leveltask();
  void enableSecondaryEnemies();
  void LoadScene(std::string sceneName);
  void enableAllUi();
  void enableTutComponent(int compIndex);
  void endTut();
  void raceBtnsTut();
  void shootingTut();
  void respawnTutPlayer();
  // The tutorial routines, started by the level start, the scene's buttons and the checkpoint.
  Routine joystickTutoial();
  Routine raceTutStart();
  Routine shotingCo();

  // The record of the level being played; null when the scene holds no record for it.
  const Level_Data* current() const;
  int quota() const;

  static void bind(Binder<LevelManager>& b);
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_destroy() override;

 private:
  Routine activateLevel();
  Routine manageUI();
  Routine disableObjective();
  Routine LevellCom();
  Routine LoadSceneAdditive(std::string sceneName);
  int choose_level();
  int choose_aircraft();
  Connection kills_;  // every enemy going down is a kill toward the quota
};

}  // namespace sky
