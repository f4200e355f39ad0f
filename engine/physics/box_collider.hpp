#pragma once
// A box around a centre, the usual shape for aircraft, vehicles and buildings.
#include "engine/physics/collider.hpp"

namespace sky {

class BoxCollider : public Collider {
 public:
  static constexpr const char* kClassName = "BoxCollider";
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};  // full size along the local axes

  ShapeDesc shape() const override {
    ShapeDesc d;
    d.kind = ShapeKind::Box;
    d.center = center;
    d.size = size;
    return d;
  }
};

}  // namespace sky
