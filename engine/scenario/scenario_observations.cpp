// Scenario lines about the world around the game: the clock stopped or set, a restart on the
// same data, and what the game reported (sounds played, addresses opened, log lines, events,
// a quit).
#include <algorithm>

#include "engine/core/frame_driver.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/local_analytics.hpp"
#include "engine/platform/local_clock.hpp"
#include "engine/platform/locale_date_format.hpp"
#include "engine/platform/recording_web_opener.hpp"
#include "engine/scenario/scenario_runner.hpp"
#include "engine/scenario/scenario_values.hpp"

namespace sky {
namespace {

// Puts a moment typed without quotes back together: `clock set 2024-01-02 10:00` has four tokens,
// and joining from 2 gives the date and time with one space between them.
std::string joined(const std::vector<std::string>& t, size_t from) {
  std::string s;
  for (size_t i = from; i < t.size(); ++i) s += (i > from ? " " : "") + t[i];
  return s;
}

// Lists the items from index `from` up to, not including, `to`, cut at the end of the list; an
// empty stretch reads (none) in the error.
std::string quoted_list(const std::vector<std::string>& items, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < to && i < items.size(); ++i) s += (s.empty() ? "\"" : ", \"") + items[i] + "\"";
  return s.empty() ? "(none)" : s;
}

}  // namespace

// Gives nullopt for a command it does not know, so execute can go on to its later branches; `clock
// +24h` passes through that way. In `return error = ..., false` the comma sets the message first
// and then yields false.
std::optional<bool> ScenarioRunner::run_command(const std::vector<std::string>& t, std::string& error) {
  const std::string& cmd = t[0];
  if (cmd == "clock" && t.size() >= 2 && (t[1] == "freeze" || t[1] == "run" || t[1] == "set")) {
    if (!ctx_.clock) return error = "this run has no movable clock", false;
    if (t[1] != "set") {
      if (t.size() != 2) return error = "usage: clock freeze | clock run", false;
      if (t[1] == "freeze") ctx_.clock->freeze();
      else ctx_.clock->run();
      return true;
    }
    if (t.size() < 3) return error = "usage: clock set MOMENT", false;
    // The store's own form first; the culture-neutral one too, so one script reads the same
    // under any locale.
    const LocaleDateFormat locale = ctx_.locale ? *ctx_.locale : LocaleDateFormat::invariant();
    const std::string text = joined(t, 2);
    auto moment = locale.parse(text);
    if (!moment) moment = LocaleDateFormat::invariant().parse(text);
    if (!moment)
      return error = "cannot read \"" + text + "\" as a moment in the saved form " + locale.pattern() + " (" + locale.name() + ")", false;
    ctx_.clock->set_moment(*moment);
    return true;
  }
  if (cmd == "restart") {
    if (t.size() != 1) return error = "usage: restart", false;
    return restart(error);
  }
  return std::nullopt;
}

// A refused or failed restart returns before the resets, so the runner keeps its places. The log
// and sound spans are left alone: the first such check afterwards still covers what came since the
// previous one.
bool ScenarioRunner::restart(std::string& error) {
  if (!ctx_.restart) return error = "this run cannot restart the game", false;
  if (!ctx_.restart(ctx_, error)) return false;
  // A new run: its own pointer, events and opener; the log and the sounds keep counting.
  router_ = UiPointerRouter();
  // This position counts from the start of the event record, so an old one would skip the first
  // events of the new run.
  next_event_ = 0;
  opened_span_ = CheckSpan{};
  return true;
}

// As in run_command, nullopt means the word is not one of these. t[1] is read without a test, so
// callers must pass at least two words.
std::optional<bool> ScenarioRunner::expect_observed(const std::vector<std::string>& t, std::string& error) {
  World& w = *ctx_.world;
  const std::string& what = t[1];
  if (what == "quit") {
    if (t.size() != 2) return error = "usage: expect quit", false;
    if (w.quit_requested()) return true;
    return error = "expected the game to have quit, it runs on in scene " + w.scenes().active_scene(), false;
  }
  if (what == "sound" || what == "no-sound") {
    if (t.size() != 3) return error = "usage: expect sound|no-sound NAME", false;
    const PlayedSounds::Counts& now = PlayedSounds::counts();
    // Only the answer of check_at matters here, since the marks are whole tables of counts: a new
    // group of checks starts from the table of the last mark, and further checks in the group keep
    // that start.
    if (sound_span_.check_at(lines_run_, 0)) {
      sounds_from_ = sounds_mark_;
      sounds_mark_ = now;
    }
    const uint64_t plays = PlayedSounds::plays_between(sounds_from_, now, t[2]);
    if ((plays > 0) == (what == "sound")) return true;
    std::string played;
    for (const auto& [name, n] : now) {
      const uint64_t k = PlayedSounds::plays_between(sounds_from_, now, name);
      if (k) played += (played.empty() ? "" : ", ") + name + (k > 1 ? " x" + std::to_string(k) : "");
    }
    error = (what == "sound" ? "expected sound " : "expected no sound ") + t[2] + " since the last sound check; played: " +
            (played.empty() ? "(none)" : played);
    return false;
  }
  if (what == "log" || what == "no-log") {
    if (t.size() != 3) return error = "usage: expect log|no-log \"TEXT\"", false;
    // Searched where they lie, under the lock the game's threads write them with.
    std::lock_guard lock(log_mutex_);
    // The lock is held until the return because the error text reads the same lines.
    const std::vector<std::string>& lines = log_lines_;
    log_span_.check_at(lines_run_, lines.size());
    const auto from = lines.begin() + static_cast<std::ptrdiff_t>(log_span_.from);
    const bool seen = std::any_of(from, lines.end(), [&](const std::string& l) { return l.find(t[2]) != std::string::npos; });
    if (seen == (what == "log")) return true;
    error = (what == "log" ? "expected a log line holding \"" : "expected no log line holding \"") + t[2] +
            "\" since the last log check; lines: " + quoted_list(lines, log_span_.from, lines.size());
    return false;
  }
  if (what == "opened" || what == "no-opened") {
    // `opened` takes three words and `no-opened` two: with three words `no-opened` makes the two
    // sides differ, which brings up the usage.
    if ((what == "opened") != (t.size() == 3) || t.size() > 3) return error = "usage: expect opened URL | expect no-opened", false;
    if (!ctx_.web) return error = "this run keeps no record of opened addresses", false;
    const std::vector<std::string>& opened = ctx_.web->opened();
    opened_span_.check_at(lines_run_, opened.size());
    bool seen = false;
    // For `no-opened` each entry in the span counts as seen; for `opened` the whole address must
    // be equal.
    for (size_t i = opened_span_.from; i < opened.size(); ++i) seen = seen || (what == "no-opened" || opened[i] == t[2]);
    if (seen == (what == "opened")) return true;
    error = std::string(what == "opened" ? "expected " + t[2] + " opened" : "expected nothing opened") +
            " since the last check; opened: " + quoted_list(opened, opened_span_.from, opened.size()) +
            "; refused: " + quoted_list(ctx_.web->refused(), 0, ctx_.web->refused().size());
    return false;
  }
  if (what == "event-count") {
    if (t.size() != 5) return error = "usage: expect event-count NAME OP N", false;
    if (!ctx_.analytics) return error = "this run keeps no analytics events", false;
    int64_t n = 0;
    size_t from = 0;
    // Counts over the whole kept record, not since the last check. Matches at indexes 2 and 5 move
    // `from` to 3 and then 6 and give 2; without the + 1 the same event would be found again.
    while (const std::optional<size_t> at = find_event(*ctx_.analytics, from, t[2], {})) {
      ++n;
      from = *at + 1;
    }
    return compare_values(Value(n), t[3], t[4], "the count of event " + t[2], error);
  }
  return std::nullopt;
}

}  // namespace sky
