/*
 * Keeps a list of behaviours per kind, sorted by object id. The first request for a kind scans the
 * existing objects. Later additions are slotted into the lists already made, and entries leave
 * just before their objects are freed.
 */
#include "engine/core/component_index.hpp"

#include <algorithm>
#include <atomic>

#include "engine/core/game_object.hpp"

namespace sky {

size_t ComponentIndex::next_kind_id() {
  static std::atomic<size_t> next{0};
  return next++;
}

ComponentIndex::Kind& ComponentIndex::kind(size_t id, Cast cast, const std::vector<std::unique_ptr<GameObject>>& objects) {
  if (id >= kinds_.size()) kinds_.resize(id + 1);
  if (kinds_[id]) return *kinds_[id];
  auto k = std::make_unique<Kind>();
  k->cast = cast;
  for (auto& o : objects)
    for (auto& b : o->behaviours())
      if (void* as = cast(*b)) k->entries.push_back({b.get(), as, o->id()});
  kinds_[id] = std::move(k);
  return *kinds_[id];
}

void ComponentIndex::insert(Kind& k, Behaviour& b, void* as_kind) {
  const uint64_t id = b.game_object().id();
  // A behaviour goes after those already on its object, before those of later objects.
  if (k.entries.empty() || k.entries.back().object_id <= id) {
    k.entries.push_back({&b, as_kind, id});
    return;
  }
  // With ids 3, 5, 5, 8 a new behaviour of object 5 goes in before the 8.
  auto at = std::upper_bound(k.entries.begin(), k.entries.end(), id,
                             [](uint64_t v, const Entry& e) { return v < e.object_id; });
  k.entries.insert(at, {&b, as_kind, id});
}

void ComponentIndex::add(Behaviour& b) {
  // A kind not yet asked for has a null slot and is skipped, as its first request does the scan.
  for (auto& k : kinds_)
    if (k)
      if (void* as = k->cast(b)) insert(*k, b, as);
}

// Must run while the objects still exist, because the test reads through each behaviour to its
// object.
void ComponentIndex::drop_freed_objects() {
  for (auto& k : kinds_)
    if (k) std::erase_if(k->entries, [](const Entry& e) { return e.behaviour->game_object().destroy_pending(); });
}

}  // namespace sky
