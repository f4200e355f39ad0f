/*
 * Pays coins for downed aircraft and shows the balance. The signal connection made at start
 * triggers the payment, which goes straight to the store, and the per-frame refresh picks up
 * changes made elsewhere.
 */
#include "game/player_data/score_script.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/events/enemy_down.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {


void ScoreScript::bind(Binder<ScoreScript>& b) {
  b.op("NewRandomObject", &ScoreScript::NewRandomObject);
  b.op("Coinsadd", &ScoreScript::Coinsadd);
  b.field("textScore", &ScoreScript::textScore);
  b.field("score", &ScoreScript::score);
  b.field("currentscore", &ScoreScript::currentscore);
}

void ScoreScript::on_start() {
  instance = this;
  kills_ = enemy_down(world()).connect(
      [this](const EnemyDown& e) {
        if (e.kind == EnemyDown::Kind::Aircraft) NewRandomObject();
      },
      kill_path::kCoins);
  refresh();
}

void ScoreScript::on_update() { refresh(); }

void ScoreScript::on_destroy() {
  // A newer display may have taken the slot already; only the current holder clears it.
  if (instance == this) instance = nullptr;
  kills_.reset();
}

void ScoreScript::refresh() {
  score = keys::score.get(world().store());
  if (textScore) textScore->text = std::to_string(score);
}

void ScoreScript::NewRandomObject() {
  // The stored sum comes back from add, so a balance of 950 and a draw of 137 show 1087.
  score = keys::score.add(world().store(), world().random_range(100, 200));
  if (textScore) textScore->text = std::to_string(score);
  currentscore = 0;
}

}  // namespace sky
