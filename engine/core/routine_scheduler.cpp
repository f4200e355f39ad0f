#include "engine/core/routine_scheduler.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

namespace sky {

RoutineScheduler::~RoutineScheduler() { clear(); }

RoutineHandle RoutineScheduler::start(Behaviour* owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  h.promise().world = &world_;
  const uint64_t id = next_id_++;
  slots_.push_back(Slot{id, owner, h});
  // Run the body up to its first wait, the same way a resume does. The slot may move while the
  // body starts further routines, so find it again by id afterwards.
  const uint64_t outer = running_id_;
  ++running_depth_;
  running_id_ = id;
  h.resume();
  running_id_ = outer;
  --running_depth_;
  auto it = std::find_if(slots_.begin(), slots_.end(), [id](const Slot& s) { return s.id == id; });
  if (it != slots_.end() && it->handle.promise().finished) it->stopped = true;
  const bool alive = it != slots_.end() && !it->stopped;
  if (running_depth_ == 0) sweep();
  return alive ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::stop(RoutineHandle h) {
  for (auto& s : slots_)
    if (s.id == h.id) s.stopped = true;
  if (running_depth_ == 0) sweep();
}

void RoutineScheduler::stop_all(const Behaviour* owner) {
  for (auto& s : slots_)
    if (s.owner == owner) s.stopped = true;
  if (running_depth_ == 0) sweep();
}

bool RoutineScheduler::running(RoutineHandle h) const {
  return std::any_of(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.id == h.id && !s.stopped; });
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
  }
  return true;
}

void RoutineScheduler::step(Slot& s) {
  // `s` may be invalidated by routines started inside the body: keep what we need by value.
  const uint64_t id = s.id;
  Routine::Handle h = s.handle;
  ++running_depth_;
  const uint64_t outer = running_id_;
  running_id_ = id;
  h.resume();
  running_id_ = outer;
  --running_depth_;
  if (h.promise().finished) {
    for (auto& o : slots_)
      if (o.id == id) o.stopped = true;
  }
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
    Slot& s = slots_[cursor];
    if (s.stopped || !ready(s)) continue;
    step(s);
  }
  sweep();
}

void RoutineScheduler::sweep() {
  auto dead = std::stable_partition(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.stopped; });
  std::vector<Routine::Handle> doomed;
  for (auto it = dead; it != slots_.end(); ++it) doomed.push_back(it->handle);
  slots_.erase(dead, slots_.end());
  // Destroying a frame runs destructors of its locals, which may stop further routines.
  for (auto h : doomed) h.destroy();
}

void RoutineScheduler::clear() {
  for (auto& s : slots_) s.stopped = true;
  sweep();
}

}  // namespace sky
