#pragma once
// Keeps its object turned toward the player (turrets, warning signs).
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class targetPlayer : public Behaviour {
 public:
  static constexpr const char* kClassName = "targetPlayer";
  Ref<GameObject> player;

  void on_update() override {
    if (player) transform().look_at(player->transform().position());
  }
  static void bind(Binder<targetPlayer>& b) { b.field("player", &targetPlayer::player); }
};

}  // namespace sky
