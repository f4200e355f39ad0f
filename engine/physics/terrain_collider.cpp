#include "engine/physics/terrain_collider.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"

namespace sky {
namespace {
// Enabled terrain colliders in enable order; a level has one, so a list is plenty.
std::vector<TerrainCollider*>& live() {
  static std::vector<TerrainCollider*> v;
  return v;
}
}  // namespace

TerrainHandle TerrainCollider::active_terrain(const World& w) {
  for (TerrainCollider* t : live())
    if (&t->world() == &w) return t->terrain;
  return {};
}

void TerrainCollider::on_enable() {
  live().push_back(this);
  Collider::on_enable();
}

void TerrainCollider::on_disable() {
  auto& v = live();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  Collider::on_disable();
}

}  // namespace sky
