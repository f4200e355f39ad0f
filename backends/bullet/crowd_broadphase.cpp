#include "backends/bullet/crowd_broadphase.hpp"

#include <algorithm>
#include <utility>

namespace sky::bullet {
namespace {

// Hands every pair of overlapping leaves from two different trees to the pair cache, which
// filters it and keeps the ones that may collide.
struct AddPairs : btDbvt::ICollide {
  btOverlappingPairCache* cache = nullptr;
  int found = 0;
  void Process(const btDbvtNode* a, const btDbvtNode* b) override {
    cache->addOverlappingPair(static_cast<btBroadphaseProxy*>(a->data), static_cast<btBroadphaseProxy*>(b->data));
    ++found;
  }
};

}  // namespace

CrowdBroadphase::CrowdBroadphase(CrowdOf crowd_of, MayMeet may_meet)
    : crowd_of_(std::move(crowd_of)), may_meet_(std::move(may_meet)) {
  // Overlaps are found once per step, tree against tree, rather than once per moved body.
  main_.m_deferedcollide = true;
}

CrowdBroadphase::~CrowdBroadphase() = default;

btBroadphaseProxy* CrowdBroadphase::createProxy(const btVector3& aabb_min, const btVector3& aabb_max, int shape_type,
                                                void* user, int group, int mask, btDispatcher* dispatcher) {
  const auto* object = static_cast<const btCollisionObject*>(user);
  const std::uint64_t key = object ? crowd_of_(*object) : 0;
  if (key == 0) return main_.createProxy(aabb_min, aabb_max, shape_type, user, group, mask, dispatcher);
  auto it = std::find_if(crowds_.begin(), crowds_.end(), [&](const Crowd& c) { return c.key == key; });
  if (it == crowds_.end()) {
    // Its pairs go into the one cache the world reads; it never looks for pairs itself.
    crowds_.push_back({key, std::make_unique<btDbvtBroadphase>(main_.getOverlappingPairCache())});
    crowds_.back().tree->m_deferedcollide = true;
    // A crowd moves every step: each box stretches half its size ahead of the way it goes, so
    // an aircraft is re-sorted in the tree every few steps rather than every step (rays and
    // contacts still go by the aircraft's own box).
    crowds_.back().tree->setVelocityPrediction(0.5f);
    it = crowds_.end() - 1;
  }
  btBroadphaseProxy* proxy = it->tree->createProxy(aabb_min, aabb_max, shape_type, user, group, mask, dispatcher);
  // The pair cache tells proxies apart by their ids: one count for all the trees.
  proxy->m_uniqueId = ++main_.m_gid;
  crowd_of_proxy_[proxy] = it->tree.get();
  return proxy;
}

btDbvtBroadphase& CrowdBroadphase::owner_of(btBroadphaseProxy* proxy) {
  const auto it = crowd_of_proxy_.find(proxy);
  return it == crowd_of_proxy_.end() ? main_ : *it->second;
}

void CrowdBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  owner_of(proxy).destroyProxy(proxy, dispatcher);
  crowd_of_proxy_.erase(proxy);
}

void CrowdBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabb_min, const btVector3& aabb_max,
                              btDispatcher* dispatcher) {
  owner_of(proxy).setAabb(proxy, aabb_min, aabb_max, dispatcher);
}

void CrowdBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabb_min, btVector3& aabb_max) const {
  aabb_min = proxy->m_aabbMin;
  aabb_max = proxy->m_aabbMax;
}

void CrowdBroadphase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                              const btVector3& aabb_min, const btVector3& aabb_max) {
  main_.rayTest(from, to, callback, aabb_min, aabb_max);
  for (Crowd& c : crowds_) c.tree->rayTest(from, to, callback, aabb_min, aabb_max);
}

void CrowdBroadphase::aabbTest(const btVector3& aabb_min, const btVector3& aabb_max, btBroadphaseAabbCallback& callback) {
  main_.aabbTest(aabb_min, aabb_max, callback);
  for (Crowd& c : crowds_) c.tree->aabbTest(aabb_min, aabb_max, callback);
}

int CrowdBroadphase::pair_crowds() {
  AddPairs add;
  add.cache = main_.getOverlappingPairCache();
  btDbvt& scratch = main_.m_sets[btDbvtBroadphase::DYNAMIC_SET];  // any tree's stack serves
  for (size_t i = 0; i < crowds_.size(); ++i) {
    // A crowd never leaves its tree's moving set: only the main tree moves still bodies aside.
    btDbvt& mine = crowds_[i].tree->m_sets[btDbvtBroadphase::DYNAMIC_SET];
    if (!mine.m_root) continue;
    mine.optimizeIncremental(1);  // as the main tree does every step
    for (const btDbvt& other : main_.m_sets) scratch.collideTTpersistentStack(mine.m_root, other.m_root, add);
    for (size_t k = i + 1; k < crowds_.size(); ++k)
      if (may_meet_(crowds_[i].key, crowds_[k].key))
        scratch.collideTTpersistentStack(mine.m_root, crowds_[k].tree->m_sets[btDbvtBroadphase::DYNAMIC_SET].m_root, add);
  }
  return add.found;
}

void CrowdBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  const int found = pair_crowds();
  if (!crowd_of_proxy_.empty()) {
    // The main tree's clean-up, which drops pairs whose boxes no longer overlap, goes through
    // the crowds' pairs too: count them as found this step, and as moves to clean up after.
    main_.m_newpairs += found;
    main_.m_needcleanup = true;
  }
  main_.calculateOverlappingPairs(dispatcher);
}

void CrowdBroadphase::getBroadphaseAabb(btVector3& aabb_min, btVector3& aabb_max) const {
  main_.getBroadphaseAabb(aabb_min, aabb_max);
  for (const Crowd& c : crowds_) {
    if (!c.tree->m_sets[btDbvtBroadphase::DYNAMIC_SET].m_root) continue;
    btVector3 lo, hi;
    c.tree->getBroadphaseAabb(lo, hi);
    aabb_min.setMin(lo);
    aabb_max.setMax(hi);
  }
}

void CrowdBroadphase::resetPool(btDispatcher* dispatcher) {
  // An empty main tree starts its ids again from the first, which crowd proxies may still hold.
  if (!crowd_of_proxy_.empty()) return;
  main_.resetPool(dispatcher);
  for (Crowd& c : crowds_) c.tree->resetPool(dispatcher);
}

}  // namespace sky::bullet
