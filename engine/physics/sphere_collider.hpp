#pragma once
// A ball around a centre: pickups, explosion volumes, small props.
#include "engine/physics/collider.hpp"

namespace sky {

class SphereCollider : public Collider {
 public:
  static constexpr const char* kClassName = "SphereCollider";
  glm::vec3 center{0.0f};
  float radius = 0.5f;

  ShapeDesc shape() const override {
    ShapeDesc d;
    d.kind = ShapeKind::Sphere;
    d.center = center;
    d.radius = radius;
    return d;
  }
};

}  // namespace sky
