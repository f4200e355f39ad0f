#pragma once
// Position, rotation and scale of an object relative to its parent. Y up, Z forward, X right;
// Euler angles are degrees applied Z, then X, then Y.
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sky {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  glm::vec3 local_position() const { return local_position_; }
  glm::quat local_rotation() const { return local_rotation_; }
  glm::vec3 local_scale() const { return local_scale_; }
  void set_local_position(glm::vec3 p) {
    local_position_ = p;
    changed();
  }
  void set_local_rotation(glm::quat q) {
    local_rotation_ = glm::normalize(q);
    changed();
  }
  void set_local_scale(glm::vec3 s) {
    local_scale_ = s;
    changed();
  }
  glm::vec3 local_euler_angles() const;
  void set_local_euler_angles(glm::vec3 degrees);

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 euler_angles() const;
  void set_position(glm::vec3 p);
  void set_rotation(glm::quat q);
  void set_euler_angles(glm::vec3 degrees);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

  void translate(glm::vec3 by, Space space = Space::Self);
  void rotate(glm::vec3 euler_degrees, Space space = Space::Self);
  void look_at(glm::vec3 target, glm::vec3 world_up = {0, 1, 0});

  glm::mat4 local_matrix() const;
  glm::mat4 world_matrix() const;
  glm::vec3 transform_point(glm::vec3 local) const;
  glm::vec3 inverse_transform_point(glm::vec3 world) const;
  glm::vec3 transform_direction(glm::vec3 local) const { return rotation() * local; }
  glm::vec3 inverse_transform_direction(glm::vec3 world) const { return glm::inverse(rotation()) * world; }

  // Watched transforms are those the physics world follows (an object with a collider or a
  // body, and every parent of one): each change to one is counted, so a query can tell in one
  // comparison that nothing it sees has moved since it last followed them all (a frame holds
  // hundreds of queries; following a thousand aircraft for each was most of a big fight's
  // frame). Marks this transform and its parents' for good.
  void watch();
  bool watched() const { return watched_; }
  // Counts a change of the world pose made from outside the transform (a new parent).
  void changed() {
    if (watched_) ++watched_changes_;
  }
  // Changes to watched transforms so far, in the whole process.
  static std::uint64_t watched_changes() { return watched_changes_; }

 private:
  const Transform* parent() const;
  static inline std::uint64_t watched_changes_ = 0;
  bool watched_ = false;
  GameObject& owner_;
  glm::vec3 local_position_{0.0f};
  glm::quat local_rotation_{1, 0, 0, 0};
  glm::vec3 local_scale_{1.0f};
};

// Rotation from Euler degrees applied Z, then X, then Y, and back (angles in [0, 360)).
glm::quat quat_from_euler_zxy(glm::vec3 degrees);
glm::vec3 euler_zxy_from_quat(glm::quat q);

}  // namespace sky
