#pragma once
// Everything a level can place that the player fights, listed once: its kind, the name level
// data files use, whether it flies and whether it floats. The level reader, the factory that
// builds them and the HUD all read this list; a new enemy kind is one row here (and how it is
// built in the aircraft factory).
#include <array>
#include <optional>
#include <string_view>

namespace sky {

// Aircraft carry their own damage and kill report; ground and sea targets get a collider, a
// mesh and the tag "Enemy" only, so the level's own target behaviour decides what a hit means.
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

struct EnemyKindInfo {
  EnemyKind kind;
  std::string_view name;  // as level data files write it
  bool flies;             // placed among a level's "enemies", else among its "targets"
  bool floats;            // placed on water at sea level, else on land
};

inline constexpr std::array<EnemyKindInfo, 16> kEnemyKinds = {{
    {EnemyKind::Helicopter, "helicopter", true, false},
    {EnemyKind::BaseHelicopter, "base_helicopter", true, false},
    {EnemyKind::Jet, "jet", true, false},
    {EnemyKind::Tank, "tank", false, false},
    {EnemyKind::Truck, "truck", false, false},
    {EnemyKind::AntiAirGun, "anti_air_gun", false, false},
    {EnemyKind::Warship, "warship", false, true},
    {EnemyKind::PatrolBoat, "patrol_boat", false, true},
    {EnemyKind::Hangar, "hangar", false, false},
    {EnemyKind::Tower, "tower", false, false},
    {EnemyKind::Barracks, "barracks", false, false},
    {EnemyKind::Bunker, "bunker", false, false},
    {EnemyKind::FuelTank, "fuel_tank", false, false},
    {EnemyKind::Radar, "radar", false, false},
    {EnemyKind::House, "house", false, false},
    {EnemyKind::Warehouse, "warehouse", false, false},
}};

constexpr const EnemyKindInfo& enemy_kind_info(EnemyKind kind) {
  for (const auto& k : kEnemyKinds)
    if (k.kind == kind) return k;
  return kEnemyKinds[0];
}

constexpr std::string_view enemy_kind_name(EnemyKind kind) { return enemy_kind_info(kind).name; }

constexpr std::optional<EnemyKind> enemy_kind_from_name(std::string_view name) {
  for (const auto& k : kEnemyKinds)
    if (k.name == name) return k.kind;
  return std::nullopt;
}

constexpr bool is_enemy_aircraft(EnemyKind kind) { return enemy_kind_info(kind).flies; }

// Every row in enum order, so that a row left out or out of place fails the build.
constexpr bool enemy_kinds_in_order() {
  for (size_t i = 0; i < kEnemyKinds.size(); ++i)
    if (static_cast<size_t>(kEnemyKinds[i].kind) != i) return false;
  return true;
}
static_assert(enemy_kinds_in_order() && kEnemyKinds.back().kind == EnemyKind::Warehouse);

}  // namespace sky
