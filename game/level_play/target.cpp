#include "game/level_play/target.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/events/enemy_down.hpp"
#include "game/level_play/game_manager.hpp"
#include "game/level_play/level_effects.hpp"
#include "game/level_play/level_manager.hpp"

namespace sky {

void Target::bind(Binder<Target>& b) {
  b.field("health", &Target::health);
  b.field("IsPlayer", &Target::IsPlayer);
  b.field("Explosion", &Target::Explosion);
  b.field("BlastSound", &Target::BlastSound);
  b.field("burningParticles", &Target::burningParticles);
  b.field("burnPoint", &Target::burnPoint);
  b.field("Death", &Target::Death);
  b.field("hitsTaken", &Target::hitsTaken);
}

void Target::struck_by(GameObject& other) {
  if (!other.compare_tag("Bullet")) return;
  ++hitsTaken;
  // A target is destroyed once: further bullets arriving in the moment before it is removed
  // neither count a second kill nor start a second game over.
  if (Death) return;
  health = 0;
  if (IsPlayer) {
    if (GameManager::instance) GameManager::instance->GameOver();
  } else {
    // (the radar stops drawing a target by itself once it is destroyed)
    enemy_down(world()).emit(EnemyDown{&game_object(), EnemyDown::Kind::Target});
    if (LevelManager* lm = LevelManager::Instance) Log::info("keels" + std::to_string(lm->totalKills));
  }
  Death = true;
  // The blast outlives the target, which goes 0.1 s from now.
  if (BlastSound) BlastSound->play_detached();
  const glm::vec3 pos = transform().position();
  const glm::quat rot = transform().rotation();
  if (!Explosion.empty()) world().destroy(&spawn_effect(world(), Explosion, pos, rot), 1.0f);
  world().destroy(&game_object(), 0.1f);
  if (!burningParticles.empty()) {
    GameObject* at = burnPoint ? burnPoint.get() : &game_object();
    spawn_effect(world(), burningParticles, at->transform().position(), at->transform().rotation());
  }
}

}  // namespace sky
