#include "engine/core/routine.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace sky {

void Routine::promise_type::unhandled_exception() {
  // Nothing may throw into the frame loop: the routine ends here and the game goes on.
  Log::error("a timed routine ended with an exception");
  finished = true;
}

namespace detail {
uint64_t current_frame(World& w) { return w.frame_count(); }
double scaled_time(World& w) { return w.time().time(); }
double real_time(World& w) { return w.time().real_time_since_startup(); }
}  // namespace detail

namespace {
RoutineWait& prepare(Routine::Handle h, RoutineWait::Kind kind) {
  auto& p = h.promise();
  p.wait = RoutineWait{};
  p.wait.kind = kind;
  p.wait.frame = detail::current_frame(*p.world);
  return p.wait;
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const {
  auto& w = prepare(h, RoutineWait::Kind::ScaledTime);
  w.until = detail::scaled_time(*h.promise().world) + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  auto& w = prepare(h, RoutineWait::Kind::RealTime);
  w.until = detail::real_time(*h.promise().world) + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const { prepare(h, RoutineWait::Kind::NextFrame); }

void WaitUntil::await_suspend(Routine::Handle h) const {
  prepare(h, RoutineWait::Kind::Condition).condition = condition;
}

void WaitFor::await_suspend(Routine::Handle h) const {
  prepare(h, RoutineWait::Kind::Async).operation = operation;
}

}  // namespace sky
