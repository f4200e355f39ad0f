#pragma once
// Keeps every started routine with its owner and resumes those whose wait is over.
#include <cstdint>
#include <vector>

#include "engine/core/routine.hpp"

namespace sky {

class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : world_(world) {}
  ~RoutineScheduler();

  // Runs the routine at once up to its first wait; returns an empty handle if it finished there.
  RoutineHandle start(Behaviour* owner, Routine routine);
  void stop(RoutineHandle h);
  void stop_all(const Behaviour* owner);
  bool running(RoutineHandle h) const;
  size_t count() const;

  // Resumes every routine whose wait is over (one pass), then frees the stopped ones.
  void resume_ready();
  void clear();

 private:
  struct Slot {
    uint64_t id;
    Behaviour* owner;
    Routine::Handle handle;
    bool stopped = false;
  };
  bool ready(const Slot& s) const;
  void step(Slot& s);
  void sweep();

  World& world_;
  std::vector<Slot> slots_;
  uint64_t next_id_ = 1;
  int running_depth_ = 0;  // >0 while a routine body runs: frames are only freed outside it
  uint64_t running_id_ = 0;
};

}  // namespace sky
