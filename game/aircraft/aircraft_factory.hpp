#pragma once
// Builds the aircraft and targets of a level as ready objects: meshes, colliders, body and the
// flight-and-weapons components. Level data places them; the hangar index picks the player's.
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

namespace sky {

class World;
class GameObject;

// Everything a level can place that the player fights. Aircraft carry their own damage and
// kill report; ground and sea targets get a collider, a mesh and the tag "Enemy" only, so the
// level's own target behaviour decides what a hit on them means.
enum class EnemyKind {
  Helicopter,      // chases a point beside the player, turning slowly (HelicopterAIFly)
  BaseHelicopter,  // guards a base: holds the player's altitude and faces them (HelicopterAIFlyForBase)
  Jet,             // pursues the player and fires within a cone (EnemyJetPilot)
  Tank,
  Truck,
  AntiAirGun,
  Warship,
  PatrolBoat,
  Hangar,
  Tower,
  Barracks,
  Bunker,
  FuelTank,
  Radar,
  House,
  Warehouse,
};

// The physics group of enemy aircraft. They never pair with one another: their pilots steer
// clear and a touch between two of them means nothing, so a big fight costs no extra pairs.
inline constexpr std::uint32_t kEnemyAircraftGroup = 1u << 1;

// Names used in level data files: "helicopter", "base_helicopter", "jet", "tank", "truck",
// "anti_air_gun", "warship", "patrol_boat", "hangar", "tower", "barracks", "bunker",
// "fuel_tank", "radar", "house", "warehouse".
std::string_view enemy_kind_name(EnemyKind kind);
std::optional<EnemyKind> enemy_kind_from_name(std::string_view name);
bool is_enemy_aircraft(EnemyKind kind);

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
