/*
 * Converts between Euler angles and quaternions, and derives world poses from local ones by
 * walking up the parent chain. Just the local position, rotation and scale are stored, so world
 * values are worked out afresh on each call. World setters first convert into the parent's space,
 * then store the local value and call changed(), which counts the move if the transform is
 * watched.
 */
#include "engine/core/transform.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.hpp"

namespace sky {

glm::quat quat_from_euler_zxy(glm::vec3 d) {
  const glm::vec3 r = glm::radians(d);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // The rightmost factor acts on a vector first, so Z turns before X and X before Y. Reordering
  // the product changes the meaning of stored angles.
  return glm::normalize(qy * qx * qz);
}

namespace {
// fmod keeps the sign, so -30 stays -30 and becomes 330. A tiny negative plus 360 can round to
// exactly 360, which the last test turns into 0.
float wrap360(float deg) {
  float w = std::fmod(deg, 360.0f);
  if (w < 0) w += 360.0f;
  if (w >= 360.0f) w -= 360.0f;
  return w;
}
}  // namespace

glm::vec3 euler_zxy_from_quat(glm::quat q) {
  // Decompose R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; with R = Ry Rx Rz: R[1][2] (row 2? col 1) = -sin(x)
  const float sx = -m[2][1];
  float x, y, z;
  // Near a pitch of 90 degrees the atan2 arguments shrink towards zero and yaw and roll become
  // noise; 0.9999 is a pitch of about 89.2.
  if (std::abs(sx) < 0.9999f) {
    x = std::asin(std::clamp(sx, -1.0f, 1.0f));
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    // At the pole yaw and roll turn about the same axis, so all of it goes to yaw: pitch 90, yaw
    // 50, roll 20 comes back as yaw 30, roll 0.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

const Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::local_euler_angles() const { return euler_zxy_from_quat(local_rotation_); }
void Transform::set_local_euler_angles(glm::vec3 d) {
  local_rotation_ = quat_from_euler_zxy(d);
  changed();
}

void Transform::watch() {
  watched_ = true;
  // Stops at the first watched parent, relying on everything above that one being watched already.
  for (GameObject* p = owner_.parent(); p && !p->transform().watched_; p = p->parent()) p->transform().watched_ = true;
  ++watched_changes_;  // what is newly watched may have moved unseen
}

glm::mat4 Transform::local_matrix() const {
  // translate * rotate * scale, written out: the same numbers without two 4x4 products (every
  // drawn mesh and every child's position asks for it each frame).
  glm::mat4 m = glm::mat4_cast(local_rotation_);
  // Scaling the rotation's columns equals rotate * scale, so scale acts along the local axes.
  m[0] *= local_scale_.x;
  m[1] *= local_scale_.y;
  m[2] *= local_scale_.z;
  m[3] = glm::vec4(local_position_, 1.0f);
  return m;
}

glm::mat4 Transform::world_matrix() const {
  const Transform* p = parent();
  return p ? p->world_matrix() * local_matrix() : local_matrix();
}

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transform_point(local_position_) : local_position_;
}

glm::quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? glm::normalize(p->rotation() * local_rotation_) : local_rotation_;
}

glm::vec3 Transform::euler_angles() const { return euler_zxy_from_quat(rotation()); }

void Transform::set_position(glm::vec3 pos) {
  const Transform* p = parent();
  local_position_ = p ? p->inverse_transform_point(pos) : pos;
  changed();
}

void Transform::set_rotation(glm::quat q) {
  const Transform* p = parent();
  // World rotation is parent * local, hence the parent's inverse on the left.
  local_rotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * q : q);
  changed();
}

void Transform::set_euler_angles(glm::vec3 d) { set_rotation(quat_from_euler_zxy(d)); }

void Transform::translate(glm::vec3 by, Space space) {
  set_position(position() + (space == Space::Self ? rotation() * by : by));
}

void Transform::rotate(glm::vec3 euler_degrees, Space space) {
  const glm::quat delta = quat_from_euler_zxy(euler_degrees);
  // A delta on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self) set_local_rotation(local_rotation_ * delta);
  else set_rotation(delta * rotation());
}

void Transform::look_at(glm::vec3 target, glm::vec3 world_up) {
  glm::vec3 dir = target - position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  dir = glm::normalize(dir);
  glm::vec3 up = world_up;
  // An up almost parallel to dir would make the cross product below vanish.
  if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  // Our forward is +Z, so build the basis directly rather than through a -Z convention.
  const glm::vec3 right = glm::normalize(glm::cross(up, dir));
  const glm::vec3 true_up = glm::cross(dir, right);
  set_rotation(glm::quat_cast(glm::mat3(right, true_up, dir)));
}

glm::vec3 Transform::transform_point(glm::vec3 local) const {
  return glm::vec3(world_matrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverse_transform_point(glm::vec3 world) const {
  return glm::vec3(glm::inverse(world_matrix()) * glm::vec4(world, 1.0f));
}

}  // namespace sky
