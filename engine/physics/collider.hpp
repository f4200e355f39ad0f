#pragma once
// The shape an object has for contacts, triggers and queries. The concrete colliders only say
// what their shape is; the backend builds and rebuilds it whenever that description (or the
// object's scale) changes, so fields may be set at any time.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/physics/terrain_height.hpp"

namespace sky {

class Rigidbody;

enum class ShapeKind : std::uint8_t { Sphere, Box, Capsule, Terrain, Plane };

// Everything the backend needs to build a shape, in the collider object's own space.
struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};  // box: full size
  float radius = 0.5f;   // sphere, capsule
  float height = 2.0f;   // capsule: end to end, caps included
  int direction = 1;     // capsule axis: 0 X, 1 Y, 2 Z
  TerrainHandle terrain;
  bool operator==(const ShapeDesc&) const = default;
};

class Collider : public Behaviour {
 public:
  // No contact response: other colliders pass through and both sides hear on_trigger_enter.
  bool is_trigger = false;

  virtual ShapeDesc shape() const = 0;
  // The enabled rigidbody this collider moves with: on its own object or the nearest above.
  Rigidbody* attached_rigidbody() const;
  // Registration order of colliders in this process: backends sort by it to stay repeatable.
  std::uint64_t serial() const { return serial_; }

  void on_enable() override;
  void on_disable() override;

 protected:
  Collider();

 private:
  std::uint64_t serial_;
};

}  // namespace sky
