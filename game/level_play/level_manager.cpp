#include "game/level_play/level_manager.hpp"

#include "engine/ui/text.hpp"

namespace sky {

LevelManager* LevelManager::Instance = nullptr;

void LevelManager::on_created() { Instance = this; }
void LevelManager::on_destroy() {
  if (Instance == this) Instance = nullptr;
}

void LevelManager::reportKill() {
  ++totalKills;
  if (curLevel < 1 || curLevel > static_cast<int>(myLevels.size())) return;
  if (enemyCounter) enemyCounter->text = std::to_string(myLevels[curLevel - 1].totalEnimies - totalKills);
}

}  // namespace sky
