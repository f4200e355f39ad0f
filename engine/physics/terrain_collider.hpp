#pragma once
// The ground of an environment as a height field sampled from terrain_height over the meshed
// square, so aircraft collide with what is drawn. Always fixed in place at the world origin.
#include "engine/physics/collider.hpp"

namespace sky {

class World;

class TerrainCollider : public Collider {
 public:
  static constexpr const char* kClassName = "TerrainCollider";
  TerrainCollider() = default;
  explicit TerrainCollider(EnvironmentKind k) : kind(k) {}
  EnvironmentKind kind = EnvironmentKind::Green;

  ShapeDesc shape() const override {
    ShapeDesc d;
    d.kind = ShapeKind::Terrain;
    d.terrain = kind;
    return d;
  }

  // The environment of the first enabled terrain collider of `w` (None when there is none):
  // flight models read their floor from it without asking the physics backend.
  static EnvironmentKind active_kind(const World& w);

  void on_enable() override;
  void on_disable() override;
};

}  // namespace sky
