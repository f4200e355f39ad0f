#pragma once
// A registered ground as a height field sampled from terrain_height over the meshed square, so
// aircraft collide with what is drawn. Always fixed in place at the world origin.
#include "engine/physics/collider.hpp"

namespace sky {

class World;

class TerrainCollider : public Collider {
 public:
  static constexpr const char* kClassName = "TerrainCollider";
  TerrainCollider() = default;
  explicit TerrainCollider(TerrainHandle t) : terrain(t) {}
  TerrainHandle terrain;

  ShapeDesc shape() const override {
    ShapeDesc d;
    d.kind = ShapeKind::Terrain;
    d.terrain = terrain;
    return d;
  }

  // The ground of the first enabled terrain collider of `w` (none when there is none): flight
  // models read their floor from it without asking the physics backend.
  static TerrainHandle active_terrain(const World& w);

  void on_enable() override;
  void on_disable() override;
};

}  // namespace sky
