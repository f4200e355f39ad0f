/*
 * A routine takes one from `timess` each second, while the frame update publishes and draws the
 * count and watches for it to fall below zero.
 */
#include "game/level_play/timers.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/level_play/game_manager.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/player_data/statistics.hpp"

namespace sky {


void Timers::bind(Binder<Timers>& b) {
  b.field("timess", &Timers::timess);
  b.field("Timess", &Timers::Timess);
}

void Timers::on_start() {
  instance = this;
  countdown_ = start_routine(Countdown());
}

void Timers::on_destroy() {
  if (instance == this) instance = nullptr;
}

Routine Timers::Countdown() {
  for (;;) {
    co_await WaitSeconds(1);
    --timess;
  }
}

void Timers::on_update() {
  if (Statistics::instance) Statistics::instance->TimerCount = timess;
  if (Timess) Timess->text = std::to_string(timess);
  LevelManager* lm = LevelManager::Instance;
  // Zero itself still plays: from 60, the loss comes at the 61st tick, at -1. Setting isComp marks
  // the outcome as settled.
  if (timess < 0 && lm && !lm->isComp) {
    stop_routine(countdown_);
    timess = 0;
    lm->isComp = true;
    if (GameManager::instance) GameManager::instance->GameOver();
  }
}

}  // namespace sky
