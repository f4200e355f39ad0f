#pragma once
// Timed routines: C++20 coroutines returned by behaviour methods and owned by the behaviour that
// started them. A routine runs at once up to its first wait, then the world resumes it after the
// frame's updates once its wait is over. Awaits never resume inline: the scheduler's loop is the
// trampoline, so long chains of waits cannot grow the stack.
//
// A routine may `co_await` another routine (`co_await FlyIn(3);`): the child belongs to the same
// behaviour, runs at once up to its first wait, and the parent goes on the moment it ends (in the
// same frame; at once if it never waited). Stopping the parent stops the child.
// Each routine is named after the function that made it ("LevelManager::lateMenuGo"), for logs
// and the scenario listing of live routines.
//
// g++ 12 caveats: routines take parameters by value; a lambda with captures written in the same
// full expression as a co_await is destroyed twice, so name it in a local first.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <source_location>
#include <string>
#include <utility>

#include "engine/core/async_operation.hpp"

namespace sky {

class World;
class Behaviour;

// What a suspended routine is waiting for.
struct RoutineWait {
  enum class Kind { None, ScaledTime, RealTime, NextFrame, Condition, Async, Child } kind = Kind::None;
  double until = 0;                  // ScaledTime / RealTime: resume once the clock reaches it
  uint64_t frame = 0;                // never resume in the frame that suspended
  std::function<bool()> condition;   // Condition
  AsyncHandle operation;             // Async
  uint64_t child = 0;                // Child: the routine awaited (the parent resumes when it ends)
};

namespace detail {
struct ChildAwaiter;
}

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    World* world = nullptr;
    uint64_t id = 0;             // the scheduler's, once started
    const char* made_by = "";    // the function that made the routine, as the compiler spells it
    bool finished = false;

#if defined(__cpp_lib_source_location)
    // A coroutine's promise is made inside the coroutine, so this is where its function is.
    explicit promise_type(std::source_location where = std::source_location::current())
        : made_by(where.function_name()) {}
#else
    // Compilers without std::source_location (clang 14 on libstdc++ 12, the fuzz build) give
    // routines no maker's name.
    promise_type() : made_by("(unnamed)") {}
#endif
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  Handle release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return static_cast<bool>(h_); }
  // Inside another routine: run this one as its child and wait for it to end.
  detail::ChildAwaiter operator co_await() &&;

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// "LevelManager::lateMenuGo" from the compiler's "sky::Routine sky::LevelManager::lateMenuGo()";
// a lambda's routine reads "LevelManager::Awake::<lambda>".
std::string routine_debug_name(const char* function_name);

// A handle to a started routine; stopping a finished or unknown one does nothing.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
// Shared base: fills in the promise's wait; the world decides when to resume.
struct WaitAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
uint64_t current_frame(World& w);
double scaled_time(World& w);
double real_time(World& w);

struct ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child; }
  // False when the child ended before its first wait: the parent then simply goes on.
  bool await_suspend(Routine::Handle parent);
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::ChildAwaiter Routine::operator co_await() && { return detail::ChildAwaiter{std::move(*this)}; }

struct WaitSeconds : detail::WaitAwaiter {
  double seconds;
  explicit WaitSeconds(double s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const;
};

struct WaitRealSeconds : detail::WaitAwaiter {
  double seconds;
  explicit WaitRealSeconds(double s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const;
};

struct NextFrame : detail::WaitAwaiter {
  void await_suspend(Routine::Handle h) const;
};

struct WaitUntil : detail::WaitAwaiter {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  void await_suspend(Routine::Handle h) const;
};

struct WaitFor : detail::WaitAwaiter {
  AsyncHandle operation;
  explicit WaitFor(AsyncHandle op) : operation(std::move(op)) {}
  void await_suspend(Routine::Handle h) const;
};

}  // namespace sky
