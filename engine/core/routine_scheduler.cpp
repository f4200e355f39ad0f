#include "engine/core/routine_scheduler.hpp"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/core/world.hpp"

namespace sky {

RoutineScheduler::~RoutineScheduler() { clear(); }

// Slots are appended with rising ids and removed without reordering the rest, so they stay
// sorted by id: a lookup (several per resumed routine, every frame) is a binary search.
std::vector<RoutineScheduler::Slot>::iterator RoutineScheduler::slot_at(uint64_t id) {
  auto it = std::lower_bound(slots_.begin(), slots_.end(), id, [](const Slot& s, uint64_t v) { return s.id < v; });
  return it != slots_.end() && it->id == id ? it : slots_.end();
}

RoutineScheduler::Slot* RoutineScheduler::find(uint64_t id) {
  auto it = slot_at(id);
  return it == slots_.end() ? nullptr : &*it;
}

const RoutineScheduler::Slot* RoutineScheduler::find(uint64_t id) const {
  return const_cast<RoutineScheduler*>(this)->find(id);
}

uint64_t RoutineScheduler::add(Behaviour* owner, Routine routine, uint64_t parent) {
  Routine::Handle h = routine.release();
  if (!h) return 0;
  const uint64_t id = next_id_++;
  h.promise().world = &world_;
  h.promise().id = id;
  slots_.push_back(Slot{id, owner, h, parent});
  return id;
}

RoutineHandle RoutineScheduler::start(Behaviour* owner, Routine routine) {
  const uint64_t id = add(owner, std::move(routine), 0);
  if (!id) return {};
  run(id);
  const Slot* s = find(id);
  const bool alive = s && !s->stopped;
  if (running_depth_ == 0) sweep();
  return alive ? RoutineHandle{id} : RoutineHandle{};
}

uint64_t RoutineScheduler::start_child(uint64_t parent_id, Routine child) {
  const Slot* parent = find(parent_id);
  if (!parent || parent->stopped) return 0;  // the child's frame goes with `child`
  const uint64_t id = add(parent->owner, std::move(child), parent_id);
  if (!id) return 0;
  // The parent is suspended (this runs from its await) and is waiting for nobody yet: a child
  // that ends here does not resume it, the await simply goes on.
  ++running_depth_;
  Routine::Handle h = find(id)->handle;
  h.resume();
  --running_depth_;
  auto it = slot_at(id);
  if (it == slots_.end()) return 0;
  if (it->handle.promise().finished) {
    // Ended at its final suspend, outside any running body: free it now, so a loop of children
    // that never wait does not pile up slots until the end of the pass.
    Routine::Handle done = it->handle;
    slots_.erase(it);
    done.destroy();
    return 0;
  }
  return it->stopped ? 0 : id;
}

// Resumes one routine; when it ends, the parent waiting for it goes on at once, and so on up
// the chain (a loop, not a recursion, however deep the nesting).
void RoutineScheduler::run(uint64_t id) {
  while (id) {
    Slot* s = find(id);
    if (!s || s->stopped) return;
    // `s` may move while the body starts further routines: keep what we need by value.
    Routine::Handle h = s->handle;
    ++running_depth_;
    h.resume();
    --running_depth_;
    s = find(id);
    if (!s || !h.promise().finished) return;
    s->stopped = true;
    const Slot* parent = find(s->parent);
    const bool waits = parent && !parent->stopped && parent->handle.promise().wait.kind == RoutineWait::Kind::Child &&
                       parent->handle.promise().wait.child == id;
    id = waits ? parent->id : 0;
  }
}

void RoutineScheduler::mark_stopped(uint64_t id) {
  for (auto& s : slots_)
    if (s.id == id && !s.stopped) {
      s.stopped = true;
      // Children are started after their parent, so they sit later in the list.
      for (auto& c : slots_)
        if (c.parent == id) mark_stopped(c.id);
      return;
    }
}

void RoutineScheduler::stop(RoutineHandle h) {
  mark_stopped(h.id);
  if (running_depth_ == 0) sweep();
}

void RoutineScheduler::stop_all(const Behaviour* owner) {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].owner == owner) mark_stopped(slots_[i].id);
  if (running_depth_ == 0) sweep();
}

bool RoutineScheduler::running(RoutineHandle h) const {
  const Slot* s = find(h.id);
  return h.id && s && !s->stopped;
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.stopped; }));
}

bool RoutineScheduler::ready(const Slot& s) const {
  const RoutineWait& w = s.handle.promise().wait;
  if (world_.frame_count() <= w.frame) return false;
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::ScaledTime: return world_.time().time() >= w.until;
    case RoutineWait::Kind::RealTime: return world_.time().real_time_since_startup() >= w.until;
    case RoutineWait::Kind::Condition: return !w.condition || w.condition();
    case RoutineWait::Kind::Async: return !w.operation || w.operation->done();
    case RoutineWait::Kind::Child: {
      // Resumed by its child's end; only a child that vanished without ending lets it go here.
      const Slot* child = find(w.child);
      return !child || child->stopped;
    }
  }
  return true;
}

void RoutineScheduler::resume_ready() {
  // Only routines that exist now take part; those started during the pass wait for next frame.
  const size_t n = slots_.size();
  std::vector<uint64_t> ids;
  ids.reserve(n);
  for (size_t i = 0; i < n; ++i) ids.push_back(slots_[i].id);
  size_t cursor = 0;
  for (uint64_t id : ids) {
    // Slots keep their relative order, so the search only moves forward.
    while (cursor < slots_.size() && slots_[cursor].id != id) ++cursor;
    if (cursor >= slots_.size()) break;
    const Slot& s = slots_[cursor];
    if (s.stopped || !ready(s)) continue;
    run(id);
  }
  sweep();
}

void RoutineScheduler::sweep() {
  auto dead = std::stable_partition(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.stopped; });
  std::vector<Routine::Handle> doomed;
  for (auto it = dead; it != slots_.end(); ++it) doomed.push_back(it->handle);
  slots_.erase(dead, slots_.end());
  // Children first (they were started after their parents). Destroying a frame runs destructors
  // of its locals, which may stop further routines.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) it->destroy();
}

void RoutineScheduler::clear() {
  for (auto& s : slots_) s.stopped = true;
  sweep();
}

std::vector<RoutineInfo> RoutineScheduler::describe() const {
  std::vector<RoutineInfo> out;
  const double now = world_.time().time(), real_now = world_.time().real_time_since_startup();
  std::function<void(const Slot&, int)> add_one = [&](const Slot& s, int depth) {
    RoutineInfo info;
    info.id = s.id;
    info.name = routine_debug_name(s.handle.promise().made_by);
    info.owner = s.owner;
    info.parent = s.parent;
    info.depth = depth;
    const RoutineWait& w = s.handle.promise().wait;
    char buf[64];
    switch (w.kind) {
      case RoutineWait::Kind::None: info.waiting = "ready"; break;
      case RoutineWait::Kind::NextFrame: info.waiting = "next frame"; break;
      case RoutineWait::Kind::ScaledTime:
        std::snprintf(buf, sizeof buf, "%.2f s", std::max(0.0, w.until - now));
        info.waiting = buf;
        break;
      case RoutineWait::Kind::RealTime:
        std::snprintf(buf, sizeof buf, "%.2f s of real time", std::max(0.0, w.until - real_now));
        info.waiting = buf;
        break;
      case RoutineWait::Kind::Condition: info.waiting = "a condition"; break;
      case RoutineWait::Kind::Async: info.waiting = "an operation"; break;
      case RoutineWait::Kind::Child: info.waiting = "routine #" + std::to_string(w.child); break;
    }
    out.push_back(std::move(info));
    for (const Slot& c : slots_)
      if (c.parent == s.id && !c.stopped) add_one(c, depth + 1);
  };
  for (const Slot& s : slots_)
    if (!s.stopped && (!s.parent || !find(s.parent) || find(s.parent)->stopped)) add_one(s, 0);
  return out;
}

}  // namespace sky
