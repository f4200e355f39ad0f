#include "game/aircraft/aircraft_factory.hpp"

#include <array>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace sky {
namespace {

constexpr std::array<std::string_view, 16> kKindNames = {
    "helicopter", "base_helicopter", "jet", "tank", "truck", "anti_air_gun", "warship", "patrol_boat",
    "hangar", "tower", "barracks", "bunker", "fuel_tank", "radar", "house", "warehouse",
};

}  // namespace

std::string_view enemy_kind_name(EnemyKind kind) {
  const auto i = static_cast<size_t>(kind);
  return i < kKindNames.size() ? kKindNames[i] : std::string_view("helicopter");
}

std::optional<EnemyKind> enemy_kind_from_name(std::string_view name) {
  for (size_t i = 0; i < kKindNames.size(); ++i)
    if (kKindNames[i] == name) return static_cast<EnemyKind>(i);
  return std::nullopt;
}

bool is_enemy_aircraft(EnemyKind kind) {
  return kind == EnemyKind::Helicopter || kind == EnemyKind::BaseHelicopter || kind == EnemyKind::Jet;
}

GameObject& spawn_player_aircraft(World& world, int index, GameObject* parent) {
  auto& o = world.create_object("PlayerAircraft" + std::to_string(index), parent);
  o.set_tag("Player");
  return o;
}

GameObject& spawn_enemy(World& world, EnemyKind kind, GameObject* parent, glm::vec3 position, float heading_deg) {
  auto& o = world.create_object(std::string(enemy_kind_name(kind)), parent);
  o.set_tag("Enemy");
  o.transform().set_local_position(position);
  o.transform().set_local_euler_angles({0, heading_deg, 0});
  return o;
}

}  // namespace sky
