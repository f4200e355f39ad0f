#pragma once
// A capsule along one local axis (0 X, 1 Y, 2 Z), caps included in height.
#include "engine/physics/collider.hpp"

namespace sky {

class CapsuleCollider : public Collider {
 public:
  static constexpr const char* kClassName = "CapsuleCollider";
  glm::vec3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  ShapeDesc shape() const override {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.center = center;
    d.radius = radius;
    d.height = height;
    d.direction = direction;
    return d;
  }
};

}  // namespace sky
