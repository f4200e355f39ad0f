#pragma once
// An endless horizontal surface through its object's origin (a water surface). Always fixed in place.
#include "engine/physics/collider.hpp"

namespace sky {

class PlaneCollider : public Collider {
 public:
  static constexpr const char* kClassName = "PlaneCollider";
  ShapeDesc shape() const override {
    ShapeDesc d;
    d.kind = ShapeKind::Plane;
    return d;
  }
};

}  // namespace sky
