#pragma once
// The in-play coin display; pays 100-199 coins for each enemy aircraft destroyed.
// (Skeleton: the level-play work fills in the rest.)
#include "engine/core/behaviour.hpp"

namespace sky {

class ScoreScript : public Behaviour {
 public:
  static constexpr const char* kClassName = "ScoreScript";
  static ScoreScript* instance;
  int score = 0;
  int currentscore = 0;

  void NewRandomObject();

  void on_start() override;
  void on_destroy() override;
};

}  // namespace sky
