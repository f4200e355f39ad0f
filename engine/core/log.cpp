/*
 * Sends diagnostic lines to a replaceable sink or stderr, with the settings in one shared state
 * behind one mutex. A line reaches the observer first, then the filters, then the sink. Both
 * callbacks run with the lock held, so neither may call Log itself.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <mutex>
#include <set>

namespace sky {
namespace {
struct LogState {
  std::mutex mutex;  // continuations of async services may log from worker threads
  bool enabled = true;
  LogLevel min_level = LogLevel::Info;
  Log::Sink sink;
  Log::Sink observer;
  // The transparent comparator lets once() look up a string_view directly.
  std::set<std::string, std::less<>> once_keys;
};
LogState& state() {
  static LogState s;
  return s;
}
const char* level_name(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::write(LogLevel level, std::string_view msg) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  if (s.observer) s.observer(level, msg);
  // With Warning as the minimum, Info is dropped while Warning and Error pass.
  if (!s.enabled || level < s.min_level) return;
  if (s.sink) {
    s.sink(level, msg);
    return;
  }
  // The length is passed because a string_view need not end in a null.
  std::fprintf(stderr, "[skyrend %s] %.*s\n", level_name(level), static_cast<int>(msg.size()), msg.data());
}

void Log::once(std::string_view key, std::string_view msg, LogLevel level) {
  {
    // The inner block frees the lock before write() takes it again. The key stays recorded even if
    // write() drops the line.
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Most calls come from per-frame paths after the first: the lookup makes no string.
    if (s.once_keys.find(key) != s.once_keys.end()) return;
    s.once_keys.emplace(key);
  }
  write(level, msg);
}

void Log::set_enabled(bool on) {
  std::lock_guard lock(state().mutex);
  state().enabled = on;
}
bool Log::enabled() {
  std::lock_guard lock(state().mutex);
  return state().enabled;
}
void Log::set_min_level(LogLevel level) {
  std::lock_guard lock(state().mutex);
  state().min_level = level;
}
LogLevel Log::min_level() {
  std::lock_guard lock(state().mutex);
  return state().min_level;
}
// Waits for any write in progress, so a sink is not replaced while it runs.
void Log::set_sink(Sink sink) {
  std::lock_guard lock(state().mutex);
  state().sink = std::move(sink);
}
void Log::set_observer(Sink observer) {
  std::lock_guard lock(state().mutex);
  state().observer = std::move(observer);
}
void Log::reset_once_keys() {
  std::lock_guard lock(state().mutex);
  state().once_keys.clear();
}

}  // namespace sky
