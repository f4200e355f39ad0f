#pragma once
// Builds the aircraft and targets of a level as ready objects: meshes, colliders, body and the
// flight-and-weapons components. Level data places them; the hangar index picks the player's.
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

#include "game/content/enemy_kind.hpp"

namespace sky {

class World;
class GameObject;

// The physics group of enemy aircraft. They never pair with one another: their pilots steer
// clear and a touch between two of them means nothing, so a big fight costs no extra pairs.
inline constexpr std::uint32_t kEnemyAircraftGroup = 1u << 1;

// Enemy kinds, their data-file names and which fly: game/content/enemy_kind.hpp.

// The player's aircraft with hangar index 0-7 (0-5 helicopters, 6-7 jets; an index out of range
// logs and builds aircraft 0). Tagged "Player", named "PlayerAircraft<index>", placed at the
// parent's origin and left active: the caller positions it and deactivates it when the scene
// keeps every aircraft inactive until the level picks one. Children: "Graphic" (the visual
// model the dodge turns, rotors spinning under it), "StartPos" (its rest attitude), "Gun" and
// "Missiles" (the launchers, in rack order), "CockpitCamera" (a disabled camera the flight view
// lists).
GameObject& spawn_player_aircraft(World& world, int index, GameObject* parent);
// Only the look of player aircraft `index` (body and turning rotors, no flight or weapons), for
// the hangar stand.
GameObject& spawn_player_aircraft_model(World& world, int index, GameObject* parent);

// An enemy or target at `position` (local to `parent`, world when null), facing `heading_deg`
// degrees about Y (0 faces +Z). Tagged "Enemy". Aircraft come with rotors, colliders, a body,
// weapons, damage and their pilot; ground and sea targets sit with their origin on `position`.
GameObject& spawn_enemy(World& world, EnemyKind kind, GameObject* parent, glm::vec3 position, float heading_deg);

}  // namespace sky
