#pragma once
// "Enemy down": an enemy aircraft or an enemy ground or sea target has been destroyed by the
// player. Whoever destroys it emits one event; the consequences subscribe, each from its own
// folder, and run in the order of the kill path below whatever the order they subscribed in.
#include "engine/core/event_channels.hpp"
#include "engine/core/world.hpp"

namespace sky {

class GameObject;

struct EnemyDown {
  enum class Kind { Aircraft, Target };
  GameObject* victim = nullptr;
  Kind kind = Kind::Aircraft;
};

// The kill path, in order: an aircraft pays its coins first (the coin text then already shows
// them), the enemy counter drops, then the kill statistics note the kill and the new balance.
// The quota check that settles the level runs in the level setup's next update, and the blast
// follows the event in the destroyed object's own code.
namespace kill_path {
inline constexpr int kCoins = 10;
inline constexpr int kCounter = 20;
inline constexpr int kStatistics = 30;
}  // namespace kill_path

inline Signal<const EnemyDown&>& enemy_down(World& w) { return w.events().of<EnemyDown>(); }

}  // namespace sky
