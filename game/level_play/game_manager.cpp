#include "game/level_play/game_manager.hpp"

namespace sky {

GameManager* GameManager::instance = nullptr;

void GameManager::on_created() { instance = this; }
void GameManager::on_destroy() {
  if (instance == this) instance = nullptr;
}

void GameManager::GameOver() {
  if (isCompleted || isOver) return;
  isOver = true;
}

void GameManager::LevelComplete() {
  if (isCompleted || isOver) return;
  isCompleted = true;
}

}  // namespace sky
