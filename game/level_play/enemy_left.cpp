/*
 * Keeps the "left/total" label current and hands the level's total to Statistics at the start. The
 * label follows myenemiesleft, which is separate from the size of the enemies list.
 */
#include "game/level_play/enemy_left.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/player_data/statistics.hpp"

namespace sky {


void EnemyLeft::bind(Binder<EnemyLeft>& b) {
  b.field("enterTotalEnimes", &EnemyLeft::enterTotalEnimes);
  b.field("myenemiesleft", &EnemyLeft::myenemiesleft);
  b.field("enemies", &EnemyLeft::enemies);
  b.field("enemiesLeft", &EnemyLeft::enemiesLeft);
  b.field("killedAllEnemies", &EnemyLeft::killedAllEnemies);
  b.field("finalEnemyShowText", &EnemyLeft::finalEnemyShowText);
}

void EnemyLeft::on_destroy() {
  if (instance == this) instance = nullptr;
}

void EnemyLeft::on_start() {
  if (Statistics::instance) Statistics::instance->TotalEnemies(enterTotalEnimes);
  // Replaces whatever value the counter held before the start.
  myenemiesleft = enterTotalEnimes;
}

void EnemyLeft::on_update() {
  enemiesLeft = static_cast<int>(enemies.size());
  // Clamped before the text is built: a counter at -1 of 5 reads "0/5".
  if (myenemiesleft < 0) myenemiesleft = 0;
  if (finalEnemyShowText) finalEnemyShowText->text = std::to_string(myenemiesleft) + "/" + std::to_string(enterTotalEnimes);
}

}  // namespace sky
