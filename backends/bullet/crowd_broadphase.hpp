#pragma once
// Bullet's tree broadphase, with each crowd in a tree of its own. A crowd is the bodies of one
// group that never meets itself (the enemy aircraft): in one tree with everything else, a swarm
// closing in on the player had every aircraft's box tested against every neighbour's each step,
// only for the filter to throw each pair away, so the fight cost grew with the square of its
// size. A crowd's tree is tested against the other trees, never against itself: the pairs a
// crowd forms (with the ground, the buildings, the player, triggers) are found as before, and
// nothing is spent on the ones it never forms. Rays and box queries look in every tree.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace sky::bullet {

class CrowdBroadphase final : public btBroadphaseInterface {
 public:
  // Which crowd a Bullet object joins when it enters the world: 0 for none; objects given the
  // same key must never pair with one another. `may_meet(a, b)` says whether members of two
  // different crowds can ever pair (the pair cache's filter still decides each pair).
  using CrowdOf = std::function<std::uint64_t(const btCollisionObject&)>;
  using MayMeet = std::function<bool(std::uint64_t, std::uint64_t)>;
  CrowdBroadphase(CrowdOf crowd_of, MayMeet may_meet);
  ~CrowdBroadphase() override;
  CrowdBroadphase(const CrowdBroadphase&) = delete;
  CrowdBroadphase& operator=(const CrowdBroadphase&) = delete;

  // Everything else, as Bullet keeps it; its pair cache holds every pair, crowds' included.
  btDbvtBroadphase& main() { return main_; }
  // Objects now in a crowd's tree, for tests.
  int crowd_members() const { return static_cast<int>(crowd_of_proxy_.size()); }

  btBroadphaseProxy* createProxy(const btVector3& aabb_min, const btVector3& aabb_max, int shape_type, void* user,
                                 int group, int mask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabb_min, const btVector3& aabb_max,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabb_min, btVector3& aabb_max) const override;
  void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
               const btVector3& aabb_min = btVector3(0, 0, 0), const btVector3& aabb_max = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabb_min, const btVector3& aabb_max, btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return main_.getOverlappingPairCache(); }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return main_.getOverlappingPairCache(); }
  void getBroadphaseAabb(btVector3& aabb_min, btVector3& aabb_max) const override;
  void resetPool(btDispatcher* dispatcher) override;
  void printStats() override {}

 private:
  struct Crowd {
    std::uint64_t key;
    std::unique_ptr<btDbvtBroadphase> tree;
  };
  btDbvtBroadphase& owner_of(btBroadphaseProxy* proxy);
  int pair_crowds();

  CrowdOf crowd_of_;
  MayMeet may_meet_;
  btDbvtBroadphase main_;
  std::vector<Crowd> crowds_;  // in the order they first appeared: pairs are found in that order
  std::unordered_map<const btBroadphaseProxy*, btDbvtBroadphase*> crowd_of_proxy_;
};

}  // namespace sky::bullet
