#include "engine/core/routine.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace sky {

void Routine::promise_type::unhandled_exception() {
  // Nothing may throw into the frame loop: the routine ends here and the game goes on.
  Log::error("a timed routine ended with an exception");
  finished = true;
}

std::string routine_debug_name(const char* function_name) {
  std::string s = function_name ? function_name : "";
  const bool lambda = s.find("<lambda") != std::string::npos;
  if (const auto paren = s.find('('); paren != std::string::npos) s.resize(paren);
  // What is left is "return-type qualified::name": the name follows the last space.
  if (const auto space = s.rfind(' '); space != std::string::npos) s.erase(0, space + 1);
  // Our own namespaces say nothing in a listing: "sky::testing::{anonymous}::Pilot" is "Pilot".
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (const char* ns : {"sky::", "testing::", "test::", "{anonymous}::"})
      if (s.rfind(ns, 0) == 0) {
        s.erase(0, std::char_traits<char>::length(ns));
        dropped = true;
      }
  }
  if (lambda) s += "::<lambda>";
  return s.empty() ? "routine" : s;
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

bool detail::ChildAwaiter::await_suspend(Routine::Handle parent) {
  auto& p = parent.promise();
  RoutineScheduler& routines = p.world->routines();
  // A stopped routine ends at its next wait, and this is one (its child never starts).
  if (!routines.running(RoutineHandle{p.id})) return true;
  if (const uint64_t child_id = routines.start_child(p.id, std::move(child))) {
    prepare(parent, RoutineWait::Kind::Child).child = child_id;
    return true;
  }
  // The child ended before its first wait: go on at once, unless it stopped this routine.
  return !routines.running(RoutineHandle{p.id});
}

}  // namespace sky
