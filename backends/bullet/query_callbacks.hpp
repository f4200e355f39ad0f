#pragma once
// What a ray or a sphere query of the physics world reports from Bullet: the objects it may see
// (not the shooter's own aircraft, triggers only when asked for, nothing inert or gone) and which
// collider of an object it struck.
#include <algorithm>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "backends/bullet/bullet_entry.hpp"

namespace sky::bullet {

inline Entry* entry_of(const btCollisionObject* o) { return static_cast<Entry*>(o->getUserPointer()); }

inline bool queryable(const Entry* e, const GameObject* ignore, bool triggers) {
  if (!e || e->inert || !e->owner_ref) return false;
  if (e->kind == Entry::Kind::Trigger && !triggers) return false;
  return !(ignore && is_under(e->owner, ignore));
}

// The nearest hit along a ray, with the child collider of a body that was struck.
struct NearestRayHit : btCollisionWorld::ClosestRayResultCallback {
  const GameObject* ignore = nullptr;
  bool triggers = false;
  int child = -1;
  NearestRayHit(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
    return queryable(entry_of(static_cast<btCollisionObject*>(proxy->m_clientObject)), ignore, triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normal_in_world);
  }
};

// Every collider touching a probe object, each once.
struct TouchingProbe : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe = nullptr;
  bool triggers = false;
  std::vector<Collider*>* out = nullptr;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ContactResultCallback::needsCollision(proxy)) return false;
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    return o == probe || queryable(entry_of(o), nullptr, triggers);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    if (cp.getDistance() > 0) return 0;
    const bool first_is_probe = w0->getCollisionObject() == probe;
    const btCollisionObject* other = first_is_probe ? w1->getCollisionObject() : w0->getCollisionObject();
    const Entry* e = entry_of(other);
    if (!e) return 0;
    const Slot* s = e->slot_at(first_is_probe ? i1 : i0);
    if (s && s->ref && std::find(out->begin(), out->end(), s->collider) == out->end()) out->push_back(s->collider);
    return 0;
  }
};

}  // namespace sky::bullet
