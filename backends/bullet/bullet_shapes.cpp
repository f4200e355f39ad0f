/*
 * Turns a collider description and a scale into a Bullet collision shape. Sphere, box and capsule
 * fold the scale into their dimensions, while plane and terrain ignore it. Radii and box half
 * sizes have a floor of 1e-3, so a zero size still gives a shape with some volume.
 */
#include "backends/bullet/bullet_shapes.hpp"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/core/game_object.hpp"

namespace sky::bullet {

glm::vec3 world_scale(const GameObject& o) {
  glm::vec3 s(1.0f);
  for (const GameObject* p = &o; p; p = p->parent()) s *= p->transform().local_scale();
  return glm::abs(s);
}

std::unique_ptr<btCollisionShape> make_shape(const ShapeDesc& d, glm::vec3 scale, std::vector<float>& heights) {
  switch (d.kind) {
    case ShapeKind::Sphere:
      return std::make_unique<btSphereShape>(std::max(1e-3f, d.radius * std::max({scale.x, scale.y, scale.z})));
    case ShapeKind::Box:
      // Bullet takes half extents: a size of 2 at scale 3 gives 3.
      return std::make_unique<btBoxShape>(bt(glm::max(glm::abs(d.size) * scale * 0.5f, glm::vec3(1e-3f))));
    case ShapeKind::Capsule: {
      const int axis = std::clamp(d.direction, 0, 2);
      const float radial = axis == 0 ? std::max(scale.y, scale.z) : axis == 1 ? std::max(scale.x, scale.z)
                                                                              : std::max(scale.x, scale.y);
      const float r = std::max(1e-3f, d.radius * radial);
      // Bullet's capsule height is the distance between the centres of the two caps, so both radii
      // come off: height 2 with radius 0.5 gives 1. A height below the diameter gives 0, which is
      // a sphere.
      const float h = std::max(0.0f, d.height * scale[axis] - 2 * r);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
      return std::make_unique<btCapsuleShape>(r, h);
    }
    case ShapeKind::Plane: return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
    case ShapeKind::Terrain: {
      const TerrainGrid g = kTerrainGrid;
      const int n = g.cells + 1;
      heights.resize(static_cast<size_t>(n) * n);
      float lo = 1e30f, hi = -1e30f;
      for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
          const float h = terrain_height(d.terrain, -g.half_extent + x * g.spacing(), -g.half_extent + z * g.spacing());
          heights[static_cast<size_t>(z) * n + x] = h;
          lo = std::min(lo, h);
          hi = std::max(hi, h);
        }
      if (hi - lo < 1e-3f) hi = lo + 1e-3f;
      // Bullet puts the origin of a heightfield midway between lo and hi, not at height 0.
      auto s = std::make_unique<btHeightfieldTerrainShape>(n, n, heights.data(), lo, hi, 1, false);
      s->setLocalScaling(btVector3(g.spacing(), 1, g.spacing()));
      s->buildAccelerator();
      return s;
    }
  }
  return std::make_unique<btSphereShape>(0.5f);
}

}  // namespace sky::bullet
