#include "game/player_data/score_script.hpp"

#include "engine/core/world.hpp"
#include "engine/store/preference_store.hpp"

namespace sky {

ScoreScript* ScoreScript::instance = nullptr;

void ScoreScript::on_start() { instance = this; }
void ScoreScript::on_destroy() {
  if (instance == this) instance = nullptr;
}

void ScoreScript::NewRandomObject() {
  score = world().store().get_int("score") + world().random_range(100, 200);
  world().store().set_int("score", score);
  currentscore = 0;
}

}  // namespace sky
