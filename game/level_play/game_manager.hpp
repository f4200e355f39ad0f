#pragma once
// The level flow: pause and resume, leaving, and the two endings with their panels.
// (Skeleton: the members other behaviours rely on; the level-play work fills in the rest.)
#include "engine/core/behaviour.hpp"

namespace sky {

class GameManager : public Behaviour {
 public:
  static constexpr const char* kClassName = "GameManager";
  static GameManager* instance;

  bool isCompleted = false;
  bool isOver = false;
  GameObject* pnGameOver = nullptr;

  // The only two ways a level ends; the first one called wins.
  void GameOver();
  void LevelComplete();

  void on_created() override;
  void on_destroy() override;
};

}  // namespace sky
