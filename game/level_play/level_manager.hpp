#pragma once
// The level setup of the gameplay scene: reads the chosen level and aircraft, places the
// aircraft, loads the environment, activates the level and counts kills toward its quota.
// (Skeleton: the members other behaviours rely on; the level-play work fills in the rest.)
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class FlightModel;
class GameManager;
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
  static LevelManager* Instance;

  int totalKills = 0;
  bool isComp = false;
  int curLevel = 1;
  std::vector<Level_Data> myLevels;
  Ref<GameObject> Player;
  Ref<FlightModel> playerFlightModel;
  std::vector<Ref<GameObject>> PlayerJets;
  int jetno = 0;
  Text* enemyCounter = nullptr;
  GameManager* gameManager = nullptr;

  // The kill report: one more kill, and the counter shows the quota minus the kills so far.
  void reportKill();

  void on_created() override;
  void on_destroy() override;
};

}  // namespace sky
