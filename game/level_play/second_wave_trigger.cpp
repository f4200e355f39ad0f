/*
 * Tests the one condition chosen by kind each frame against the current LevelManager and, when it
 * holds, asks that manager for the second wave, with released as the latch.
 */
#include "game/level_play/second_wave_trigger.hpp"

#include <glm/geometric.hpp>

#include "engine/core/world.hpp"
#include "game/level_play/level_manager.hpp"

namespace sky {

void SecondWaveTrigger::bind(Binder<SecondWaveTrigger>& b) {
  b.field("kills", &SecondWaveTrigger::kills);
  b.field("seconds", &SecondWaveTrigger::seconds);
  b.field("elapsed", &SecondWaveTrigger::elapsed);
  b.field("released", &SecondWaveTrigger::released);
}

void SecondWaveTrigger::on_update() {
  LevelManager* lm = LevelManager::Instance;
  // Frames without a level manager, or after the level is settled, add nothing to elapsed.
  if (released || !lm || lm->isComp) return;
  elapsed += time().delta_time();
  bool now = false;
  switch (kind) {
    case Kind::Kills: now = lm->totalKills >= kills; break;
    case Kind::Time: now = elapsed >= seconds; break;
    case Kind::Zone:
      now = lm->Player && glm::distance(lm->Player->transform().position(), zoneCentre) <= zoneRadius;
      break;
  }
  if (!now) return;
  // Latched before the call, so later frames return early.
  released = true;
  lm->enableSecondaryEnemies();
}

}  // namespace sky
