#pragma once
// Conversions between glm and Bullet, and the Bullet shape for a collider's description.
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/collider.hpp"

namespace sky {

class GameObject;

namespace bullet {

inline btVector3 bt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 gl(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion bt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat gl(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

// The object's scale in the world (the product of the scales up its parents), made positive.
glm::vec3 world_scale(const GameObject& o);

// Builds the shape for `d` at `scale`. A terrain samples terrain_height over the meshed square
// into `heights`, which must outlive the shape.
std::unique_ptr<btCollisionShape> make_shape(const ShapeDesc& d, glm::vec3 scale, std::vector<float>& heights);

}  // namespace bullet
}  // namespace sky
