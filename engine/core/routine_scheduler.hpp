#pragma once
// Keeps every started routine with its owner and resumes those whose wait is over.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/routine.hpp"

namespace sky {

// One live routine, for the scenario listing and debugging.
struct RoutineInfo {
  uint64_t id = 0;
  std::string name;                // routine_debug_name of the function that made it
  const Behaviour* owner = nullptr;
  uint64_t parent = 0;             // the routine waiting for this one; 0 for a started one
  int depth = 0;                   // how many parents it has
  std::string waiting;             // "1.50 s", "next frame", "routine #12", ...
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : world_(world) {}
  ~RoutineScheduler();

  // Runs the routine at once up to its first wait; returns an empty handle if it finished there.
  RoutineHandle start(Behaviour* owner, Routine routine);
  // For `co_await child` inside the routine `parent_id`: the child joins with the parent's owner
  // and runs up to its first wait. Returns its id, or 0 when it ended there or was stopped.
  uint64_t start_child(uint64_t parent_id, Routine child);
  // Stopping a routine stops the children it waits for; a child stopped on its own lets its
  // parent go on in the next pass.
  void stop(RoutineHandle h);
  void stop_all(const Behaviour* owner);
  bool running(RoutineHandle h) const;
  size_t count() const;
  // Every live routine, each parent followed by its children.
  std::vector<RoutineInfo> describe() const;

  // Resumes every routine whose wait is over (one pass), then frees the stopped ones.
  void resume_ready();
  void clear();

 private:
  struct Slot {
    uint64_t id;
    Behaviour* owner;
    Routine::Handle handle;
    uint64_t parent = 0;
    bool stopped = false;
  };
  std::vector<Slot>::iterator slot_at(uint64_t id);  // end() when there is none
  Slot* find(uint64_t id);
  const Slot* find(uint64_t id) const;
  uint64_t add(Behaviour* owner, Routine routine, uint64_t parent);
  void run(uint64_t id);
  void mark_stopped(uint64_t id);
  bool ready(const Slot& s) const;
  void sweep();

  World& world_;
  std::vector<Slot> slots_;
  uint64_t next_id_ = 1;
  int running_depth_ = 0;  // >0 while a routine body runs: frames are only freed outside it
};

}  // namespace sky
