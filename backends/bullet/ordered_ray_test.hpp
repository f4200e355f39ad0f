#pragma once
// Bullet's ray test, with the objects whose boxes the ray crosses tried in the order the ray
// meets those boxes, stopping at the first box that begins beyond the nearest hit so far. The
// nearest hit is the one Bullet's own test finds; a round fired into a swarm closing in on the
// player no longer works out exactly where it would have passed through each aircraft behind the
// one it strikes (that was a growing share of a big fight's frame).
#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace sky::bullet {

class OrderedRayTest {
 public:
  // Reports to `result` as btCollisionWorld::rayTest does; its needsCollision picks the objects.
  void run(btCollisionWorld& world, const btVector3& from, const btVector3& to,
           btCollisionWorld::RayResultCallback& result);

 private:
  std::vector<std::pair<btScalar, btCollisionObject*>> crossed_;  // (where the ray enters its box, object)
};

}  // namespace sky::bullet
