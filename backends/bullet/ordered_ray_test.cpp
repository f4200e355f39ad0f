#include "backends/bullet/ordered_ray_test.hpp"

#include <algorithm>
#include <cmath>

#include <LinearMath/btAabbUtil2.h>

namespace sky::bullet {
namespace {

// Takes down each object the ray may hit, with how far along the ray its box begins.
struct Crossed : btBroadphaseRayCallback {
  btCollisionWorld::RayResultCallback* result = nullptr;
  btVector3 from;
  std::vector<std::pair<btScalar, btCollisionObject*>>* out = nullptr;

  bool process(const btBroadphaseProxy* proxy) override {
    auto* p = const_cast<btBroadphaseProxy*>(proxy);
    if (!result->needsCollision(p)) return true;
    const btVector3 bounds[2] = {proxy->m_aabbMin, proxy->m_aabbMax};
    btScalar enters = 0;
    if (!btRayAabb2(from, m_rayDirectionInverse, m_signs, bounds, enters, 0, m_lambda_max)) return true;
    out->emplace_back(std::max(enters, btScalar(0)), static_cast<btCollisionObject*>(p->m_clientObject));
    return true;
  }
};

// Bullet finds no hit for a ray that starts inside a box (nor where it leaves it), yet working
// that out costs as much as a hit; in a swarm whose aircraft pass through one another, most
// rounds start inside some neighbour's box. An object that is one box, with the ray starting
// more than a centimetre inside it, is passed over (closer to its faces Bullet decides).
bool starts_inside_its_box(const btVector3& from, const btCollisionObject& o) {
  const btCollisionShape* shape = o.getCollisionShape();
  btTransform pose = o.getWorldTransform();
  if (shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (compound->getNumChildShapes() != 1) return false;
    pose = pose * compound->getChildTransform(0);
    shape = compound->getChildShape(0);
  }
  if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  constexpr btScalar kDeep = 0.01f;
  const btVector3 local = pose.invXform(from);
  const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin() - btVector3(kDeep, kDeep, kDeep);
  return std::abs(local.x()) < half.x() && std::abs(local.y()) < half.y() && std::abs(local.z()) < half.z();
}

}  // namespace

void OrderedRayTest::run(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                         btCollisionWorld::RayResultCallback& result) {
  const btVector3 along = to - from;
  const btScalar length = along.length();
  if (!(length > 0)) return;
  const btVector3 dir = along / length;
  Crossed crossed;
  crossed.result = &result;
  crossed.from = from;
  crossed.out = &crossed_;
  for (int i = 0; i < 3; ++i) {
    crossed.m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
    crossed.m_signs[i] = crossed.m_rayDirectionInverse[i] < 0;
  }
  crossed.m_lambda_max = length;
  crossed_.clear();
  world.getBroadphase()->rayTest(from, to, crossed);
  // Equal starts keep the broadphase's order, so a tie between two hits goes the same way
  // every run.
  std::stable_sort(crossed_.begin(), crossed_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  btTransform start, end;
  start.setIdentity();
  start.setOrigin(from);
  end.setIdentity();
  end.setOrigin(to);
  for (const auto& [enters, object] : crossed_) {
    // A hit lies inside its object's box: nothing whose box begins past the nearest hit is nearer.
    if (enters > result.m_closestHitFraction * length) break;
    if (enters == 0 && starts_inside_its_box(from, *object)) continue;
    btCollisionWorld::rayTestSingle(start, end, object, object->getCollisionShape(), object->getWorldTransform(), result);
  }
}

}  // namespace sky::bullet
