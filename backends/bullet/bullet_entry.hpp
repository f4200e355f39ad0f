#pragma once
// What the Bullet backend keeps for each Bullet object it made: the colliders it carries (one
// body may carry several, in a compound shape), the game object whose pose it follows and what
// it last read back; with the broadphase groups and the filter that keeps apart what never meets.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "backends/bullet/bullet_shapes.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace sky::bullet {

// Broadphase groups. Fixed colliders never pair with each other, nor kinematic bodies (neither
// side would give way, so a crowd of them would only cost pairs); kinematic bodies do pair with
// fixed ones so that an aircraft moved by its transform still hears it hit a building.
inline constexpr int kDynamic = 1, kStatic = 2, kTrigger = 4, kKinematic = 8, kInert = 16;
inline constexpr int kDynamicMask = kDynamic | kStatic | kTrigger | kKinematic;
inline constexpr int kStaticMask = kDynamic | kKinematic;
inline constexpr int kTriggerMask = kDynamic | kKinematic;
inline constexpr int kKinematicMask = kDynamic | kStatic | kTrigger;
// Contact points closer than this count as touching (Bullet keeps points up to 0.02 apart).
inline constexpr float kTouching = 0.01f;

inline bool is_under(const GameObject* o, const GameObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

inline bool always_fixed(const ShapeDesc& d) { return d.kind == ShapeKind::Terrain || d.kind == ShapeKind::Plane; }

struct Slot {
  Collider* collider = nullptr;
  Ref<Collider> ref;
  ShapeDesc desc;
  glm::vec3 scale{1.0f};
  bool trigger = false;
  btTransform local;  // in the owner's frame (bodies), or the centre offset (fixed colliders)
};

struct Entry {
  enum class Kind { Body, Fixed, Trigger } kind = Kind::Fixed;
  Rigidbody* rb = nullptr;
  Ref<Rigidbody> rb_ref;
  GameObject* owner = nullptr;  // the object whose pose the Bullet object follows
  Ref<GameObject> owner_ref;
  std::vector<Slot> slots;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionShape> placeholder;  // a body without colliders
  std::vector<std::vector<float>> heights;
  std::unique_ptr<btCollisionObject> object;
  glm::vec3 last_pos{0.0f};
  glm::quat last_rot{1, 0, 0, 0};
  bool kinematic = false;
  float mass = 1;
  bool inert = false;
  // The game's collision group and mask (Rigidbody); fixed colliders are in their own group and
  // meet every group.
  std::uint32_t group = 1, mask = ~0u;

  btRigidBody* body() const { return static_cast<btRigidBody*>(object.get()); }
  const Slot* slot_at(int index) const {
    if (slots.empty()) return nullptr;
    if (kind == Kind::Body && index >= 0 && index < static_cast<int>(slots.size())) return &slots[index];
    return &slots[0];
  }
};

struct PairHash {
  size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& p) const {
    return std::hash<std::uint64_t>()(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
  }
};
using PairSet = std::unordered_set<std::pair<std::uint64_t, std::uint64_t>, PairHash>;

// Where a fixed collider's Bullet object sits: its object's pose with the centre offset.
inline btTransform fixed_pose(const Slot& s, const GameObject& o) {
  btTransform t;
  const glm::vec3 pos = o.transform().position() + o.transform().rotation() * (s.desc.center * s.scale);
  t.setOrigin(bt(pos));
  t.setRotation(bt(o.transform().rotation()));
  return t;
}

inline bool same_transform(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

// Pairs form only where both the body kinds and the game's groups meet, so bodies that can
// never collide cost nothing in the narrow phase or the contact pass.
struct GroupFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) || !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const auto* e0 = static_cast<const Entry*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
    const auto* e1 = static_cast<const Entry*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
    if (!e0 || !e1) return true;
    return (e0->group & e1->mask) && (e1->group & e0->mask);
  }
};

}  // namespace sky::bullet
