/*
 * Plays a text script against a live world and reports the first line that fails. Text is split
 * into lines and each line into words; execute then either changes the world, passes frames
 * through the driver, or hands the line to expect or print. Each handler returns success and fills
 * `error` on failure, which run_text prints with the source and line number. Checks on sounds, log
 * lines and opened addresses look only at what happened since the previous group of checks, for
 * which lines_run_ serves as the clock. While a runner lives, it is the log's observer.
 */
#include "engine/scenario/scenario_runner.hpp"

#include <cmath>
#include <iostream>

#include "engine/core/frame_driver.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/local_analytics.hpp"
#include "engine/platform/local_clock.hpp"
#include "engine/scenario/scenario_frame.hpp"
#include "engine/scenario/scenario_routines.hpp"
#include "engine/scenario/scenario_values.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace sky {

// The context must hold a world, and a driver is made for it only when the caller brings none. The
// observer captures `this`, so the runner must stay at its address while it is set; the mutex is
// there because log lines can come from other threads.
ScenarioRunner::ScenarioRunner(ScenarioContext ctx) : ctx_(std::move(ctx)) {
  if (!ctx_.driver) {
    own_driver_ = std::make_unique<FrameDriver>(*ctx_.world);
    ctx_.driver = own_driver_.get();
  }
  // Recorded below the log's own switch: the splash silences it for the rest of the run.
  Log::set_observer([this](LogLevel, std::string_view line) {
    std::lock_guard lock(log_mutex_);
    log_lines_.emplace_back(line);
  });
}

// Without this the log would go on calling a lambda whose runner is gone.
ScenarioRunner::~ScenarioRunner() { Log::set_observer({}); }

// Moves the span on only if a playing line ran since the last mark, so that checks written in a
// row judge the same stretch. With mark 5 and 8 entries now, the first check after `frames 10`
// covers entries from 5 and sets mark to 8; a second check directly below returns false and still
// starts at 5. After more play the next one starts at 8.
bool ScenarioRunner::CheckSpan::check_at(long lines, size_t now) {
  if (lines == lines_at_mark) return false;
  from = mark;
  mark = now;
  lines_at_mark = lines;
  return true;
}

std::ostream& ScenarioRunner::out() { return ctx_.out ? *ctx_.out : std::cout; }

// A # or a quote has its special meaning only where a word begins: a#b is one word, and a # inside
// quotes is kept. An empty pair of quotes gives an empty word, which lets a script name an empty
// text. On failure the result is empty too, so callers must look at `error` to tell that from a
// blank line.
std::vector<std::string> ScenarioRunner::tokenize(const std::string& line, std::string& error) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string tok;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        // A backslash that ends the line has nothing to escape and is kept as it is; the text then
        // fails as unterminated.
        char c = line[i++];
        // \n is a line break (texts that span two lines); a backslash keeps any other character.
        if (c == '\\' && i < line.size()) {
          const char e = line[i++];
          tok += e == 'n' ? '\n' : e;
        } else if (c == '"') {
          closed = true;
          break;
        } else tok += c;
      }
      if (!closed) {
        error = "unterminated quoted text";
        return {};
      }
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) tok += line[i++];
    }
    tokens.push_back(tok);
  }
  return tokens;
}

int ScenarioRunner::run_file(const std::string& path) {
  auto text = read_text_file(path);
  if (!text) {
    out() << "scenario: cannot open " << path << "\n";
    return 1;
  }
  return run_text(*text, path);
}

// Line feed, carriage return, and the two together each end one line. Blank lines are kept so that
// reported numbers match the script: "a", two CR LF pairs and "b" give three lines, the middle one
// empty. A final break adds no extra line.
std::vector<std::string> ScenarioRunner::split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\r') {
      line += c;
      continue;
    }
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    // A moved-from string may hold anything, so it is emptied before the next line is gathered.
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// Returns 0 when every line held and at least one was an expectation, otherwise 1, in the manner
// of a process exit code.
int ScenarioRunner::run_text(const std::string& text, const std::string& source) {
  int number = 0, expectations = 0;
  for (const std::string& line : split_lines(text)) {
    ++number;
    std::string error;
    auto tokens = tokenize(line, error);
    if (error.empty() && tokens.empty()) continue;
    // Checks and prints leave lines_run_ alone; that is what lets neighbouring checks share one
    // span in check_at.
    if (error.empty() && tokens[0] == "expect") ++expectations;
    else if (error.empty() && tokens[0] != "print") ++lines_run_;
    const bool ok = error.empty() && execute(tokens, error);
    // Asked before `ok`, because a signal cuts frames short and the line's own result, good or
    // bad, then says nothing about the game.
    if (stopped()) {
      out() << source << ":" << number << ": STOPPED by a signal before the script ended\n";
      return 1;
    }
    if (ok) continue;
    out() << source << ":" << number << ": FAILED: " << line << "\n  " << error << "\n";
    return 1;
  }
  if (expectations == 0) {
    // A script that only plays proves nothing, and a damaged file can read as nothing but play.
    out() << source << ": FAILED: the script holds no expectation (add at least one expect line)\n";
    return 1;
  }
  out() << source << ": passed (" << expectations << " expectations, " << ctx_.world->frame_count() << " frames)\n";
  return 0;
}

// Frames run one at a time through here, so a signal or a quit takes effect between frames. After
// a quit, `frames 100` succeeds without running any, and `expect quit` can follow.
bool ScenarioRunner::step_frame() {
  if (stopped() || ctx_.world->quit_requested()) return false;
  ctx_.driver->run_frame(ctx_.frame_dt);
  return true;
}

void ScenarioRunner::advance_frames(long n) {
  for (long i = 0; i < n && step_frame(); ++i) {
  }
}

// Runs one line of at least one word. The order of the branches matters where words are shared:
// the special forms of `set` and `clock` come before the general ones.
bool ScenarioRunner::execute(const std::vector<std::string>& t, std::string& error) {
  World& w = *ctx_.world;
  const std::string& cmd = t[0];
  auto need = [&](size_t n, const char* usage) {
    if (t.size() == n) return true;
    error = std::string("usage: ") + usage;
    return false;
  };
  if (cmd == "frames") {
    if (!need(2, "frames N")) return false;
    long n = 0;
    if (!parse_long(t[1], n) || n < 0 || n > ScenarioLimits::kMaxFrames)
      return error = "frames wants a whole number from 0 to " + std::to_string(ScenarioLimits::kMaxFrames), false;
    advance_frames(n);
    return true;
  }
  if (cmd == "seconds") {
    if (!need(2, "seconds S")) return false;
    double s = 0;
    if (!parse_double(t[1], s) || s < 0 || s > ScenarioLimits::kMaxSeconds)
      return error = "seconds wants a number from 0 to 86400", false;
    // Rounds up to whole frames: with dt 0.1, `seconds 0.25` runs 3. The small subtraction keeps a
    // quotient that lands a hair above a whole number from costing one frame more.
    advance_frames(static_cast<long>(std::ceil(s / ctx_.frame_dt - 1e-9)));
    return true;
  }
  if (cmd == "dt") {
    if (!need(2, "dt S")) return false;
    double s = 0;
    if (!parse_double(t[1], s) || s < ScenarioLimits::kMinFrameTime || s > ScenarioLimits::kMaxFrameTime)
      return error = "dt wants a number from 0.0001 to 1", false;
    ctx_.frame_dt = s;
    return true;
  }
  if (cmd == "scene") {
    if (!need(2, "scene NAME")) return false;
    if (!w.scenes().has_scene(t[1])) return error = "no scene is named \"" + t[1] + "\"", false;
    // The frame below is part of the command: `scene X` and then `frames 9` make 10 frames.
    w.scenes().load(t[1]);
    advance_frames(1);
    return true;
  }
  if (cmd == "axis") {
    if (!need(3, "axis NAME VALUE")) return false;
    double v = 0;
    if (!parse_double(t[2], v)) return error = "axis wants a number", false;
    w.input().set_axis(t[1], static_cast<float>(v));
    return true;
  }
  if (cmd == "button") {
    if (!need(3, "button NAME down|up")) return false;
    if (t[2] != "down" && t[2] != "up") return error = "button wants down or up", false;
    // The key or pad button behind it is a press of the player's, as a device would report it.
    if (t[2] == "down" && !w.input().get_button(t[1])) w.input().note_press();
    w.input().set_button(t[1], t[2] == "down");
    return true;
  }
  if (cmd == "press") {
    if (!need(2, "press Class.field")) return false;
    FieldLookup f = lookup_field(w, t[1]);
    if (!f.error.empty()) return error = f.error, false;
    GameObject* o = f.value.object();
    Button* b = o ? o->get<Button>() : nullptr;
    if (!b) return error = t[1] + " holds no button (found " + f.value.to_string() + ")", false;
    if (!b->click()) {
      error = "button " + o->name() + (b->interactable ? " is not active" : " is not interactable");
      return false;
    }
    return true;
  }
  if (cmd == "show" || cmd == "hide") {
    // What a button that opens or closes a panel does: the object the live behaviour sits on
    // (found even while inactive), or the object a field holds.
    if (!need(2, "show|hide Class or Class.field")) return false;
    GameObject* o = find_scripted_object(w, t[1], error);
    if (!o) return false;
    o->set_active(cmd == "show");
    return true;
  }
  if (cmd == "call") {
    if (t.size() < 2) return error = "usage: call Class.op [ARG ...]", false;
    // Split at the first dot: `call Shop.buy 3` finds the behaviour Shop and calls buy with the
    // single argument "3".
    const auto dot = t[1].find('.');
    if (dot == std::string::npos) return error = "call wants Class.op", false;
    Behaviour* b = find_scripted_behaviour(w, t[1].substr(0, dot), error);
    if (!b) return false;
    OpArgs args(t.begin() + 2, t.end());
    return Bindings::global().call(*b, t[1].substr(dot + 1), args, &error);
  }
  // Has four words, just like `set KEY TYPE VALUE`, so it must be tested first or "field" would be
  // taken for a key.
  if (cmd == "set" && t.size() == 4 && t[1] == "field") {
    FieldLookup f = lookup_field(w, t[2]);
    if (!f.error.empty()) return error = f.error, false;
    return Bindings::global().write(*f.owner, f.field, t[3], error);
  }
  if (cmd == "set") {
    if (!need(4, "set KEY int|float|text VALUE | set field Class.field VALUE")) return false;
    auto v = parse_pref(t[2], t[3]);
    if (!v) return error = "cannot read \"" + t[3] + "\" as " + t[2], false;
    w.store().set(t[1], *v);
    return true;
  }
  if (cmd == "flush") {
    if (!need(1, "flush")) return false;
    // Durable once this line is printed: a crash test kills the game and checks exactly that.
    // Writes the store holds in memory (a full disk, a lock, a file it could not open) fail the
    // script instead, with what is held and why.
    PreferenceStore& store = w.store();
    store.flush();
    if (store.unsaved_change_count() > 0 || store.keeps_nothing())
      return error = "flush: " + std::to_string(store.unsaved_change_count()) +
                     " changes are held in memory, not on disk: " + store.save_problem(),
             false;
    // endl also flushes the stream, so a reader waiting for this line has it before the game is
    // killed.
    out() << "flushed at frame " << w.frame_count() << std::endl;
    return true;
  }
  if (cmd == "delete") {
    if (!need(2, "delete KEY")) return false;
    w.store().delete_key(t[1]);
    return true;
  }
  if (auto done = ui_command(t, error)) return *done;
  // Takes freeze, run and set; a clock move such as +24h comes back as nullopt and is handled
  // below.
  if (auto done = run_command(t, error)) return *done;
  if (cmd == "clock") {
    if (!need(2, "clock +24h|-90m|+1d|+30s | clock freeze|run | clock set MOMENT")) return false;
    auto secs = parse_clock_offset(t[1]);
    if (!secs) return error = "cannot read the clock move \"" + t[1] + "\"", false;
    if (!ctx_.clock) return error = "this run has no movable clock", false;
    ctx_.clock->advance(std::chrono::seconds(*secs));
    return true;
  }
  // The wait draws its frames from step_frame, which tells it when a stop or a quit leaves no more
  // to run.
  if (cmd == "until") return run_until(w, t, ctx_.frame_dt, [this] { return step_frame(); }, error);
  if (cmd == "expect") return expect(t, error);
  if (cmd == "print") return print(t, error);
  error = "unknown command \"" + cmd + "\"";
  return false;
}

bool ScenarioRunner::expect(const std::vector<std::string>& t, std::string& error) {
  World& w = *ctx_.world;
  // These two are complete in two words, so they go ahead of the three-word minimum.
  // expect_observed answers both words itself, so the optional is never empty here.
  if (t.size() == 2 && (t[1] == "quit" || t[1] == "no-opened")) return *expect_observed(t, error);
  if (t.size() < 3)
    return error = "usage: expect scene|loaded|store|field|active|text|interactable|rect|picture|event|no-event|next-event|"
                   "event-count|sound|no-sound|opened|no-opened|log|no-log|quit|frame|routine ...", false;
  const std::string& what = t[1];
  if (what == "scene") {
    if (w.scenes().active_scene() == t[2]) return true;
    return error = "expected scene " + t[2] + ", found " + w.scenes().active_scene(), false;
  }
  if (what == "loaded") {
    if (w.scenes().is_loaded(t[2])) return true;
    return error = "expected scene " + t[2] + " to be loaded", false;
  }
  if (what == "store") {
    if (t.size() != 5) return error = "usage: expect store KEY OP VALUE", false;
    std::optional<PrefValue> v = w.store().get(t[2]);
    // A key not yet written is judged by its registry default if the run supplies one; failing
    // that, the comparison gets an empty Value.
    if (!v && ctx_.registry_default) v = ctx_.registry_default(t[2]);
    const Value found = v ? pref_to_value(*v) : Value();
    return compare_values(found, t[3], t[4], "store " + t[2], error);
  }
  if (what == "field") {
    if (t.size() != 5) return error = "usage: expect field Class.field OP VALUE", false;
    FieldLookup f = lookup_field(w, t[2]);
    if (!f.error.empty()) return error = f.error, false;
    return compare_values(f.value, t[3], t[4], t[2], error);
  }
  if (what == "active") {
    if (t.size() != 4 || (t[3] != "true" && t[3] != "false")) return error = "usage: expect active Class.field true|false", false;
    FieldLookup f = lookup_field(w, t[2]);
    if (!f.error.empty()) return error = f.error, false;
    GameObject* o = f.value.object();
    if (!o) return error = t[2] + " holds no object (found " + f.value.to_string() + ")", false;
    const bool want = t[3] == "true";
    // Judged with the parents: an object switched on under an inactive parent counts as not
    // active.
    if (o->active_in_hierarchy() == want) return true;
    return error = "expected " + t[2] + " (" + o->name() + ") active " + t[3] + ", found " + (want ? "false" : "true"), false;
  }
  if (what == "text") {
    if (t.size() != 4) return error = "usage: expect text Class.field \"TEXT\"", false;
    FieldLookup f = lookup_field(w, t[2]);
    if (!f.error.empty()) return error = f.error, false;
    std::string found;
    // A field holding an object is read through its Text component; other values are compared in
    // their printed form.
    if (GameObject* o = f.value.object()) {
      Text* text = o->get<Text>();
      if (!text) return error = t[2] + " (" + o->name() + ") has no text", false;
      found = text->text;
    } else {
      found = f.value.to_string();
    }
    if (found == t[3]) return true;
    return error = "expected text \"" + t[3] + "\" in " + t[2] + ", found \"" + found + "\"", false;
  }
  if (auto held = expect_ui(t, error)) return *held;
  if (auto held = expect_observed(t, error)) return *held;
  if (what == "frame") return expect_frame(ctx_.driver->frame(), t, error);
  if (what == "routine") return expect_routine(w, t, error);
  if (what == "event" || what == "no-event" || what == "next-event") {
    if (!ctx_.analytics) return error = "this run keeps no analytics events", false;
    std::vector<AnalyticsParam> params;
    for (size_t i = 3; i < t.size(); ++i) {
      // The first = divides, so the value may hold more of them: `id=a=b` is id with the value
      // a=b.
      const auto eq = t[i].find('=');
      if (eq == std::string::npos) return error = "event parameters are written name=value", false;
      params.emplace_back(t[i].substr(0, eq), t[i].substr(eq + 1));
    }
    // Other events may lie between matches. With events A, B, C, `next-event B` moves next_event_
    // to 2, after which C is found but A no longer is. A failed search leaves the position where
    // it was, and the error lists the events from there.
    if (what == "next-event") {
      // In order: the first match after the one the previous next-event found.
      if (auto at = find_event(*ctx_.analytics, next_event_, t[2], params)) {
        next_event_ = *at + 1;
        return true;
      }
      error = "expected next event " + t[2] + "; events after the last one matched: " +
              describe_events(*ctx_.analytics, next_event_);
      return false;
    }
    // Unlike next-event this searches from the first kept event and moves no position.
    const bool seen = event_seen(*ctx_.analytics, t[2], params);
    if (seen == (what == "event")) return true;
    error = (what == "event" ? "expected event " : "expected no event ") + t[2] + "; events so far: " +
            describe_events(*ctx_.analytics);
    return false;
  }
  error = "unknown expectation \"" + what + "\"";
  return false;
}

// Each form is matched by its exact word count, so a surplus or missing word ends at the usage
// below.
bool ScenarioRunner::print(const std::vector<std::string>& t, std::string& error) {
  World& w = *ctx_.world;
  if (t.size() == 2 && t[1] == "routines") {
    out() << describe_routines(w);
    return true;
  }
  if (t.size() == 2 && t[1] == "frame") {
    out() << describe_frame(ctx_.driver->frame()) << "\n";
    return true;
  }
  if (t.size() == 2 && t[1] == "events") {
    out() << "events: " << (ctx_.analytics ? describe_events(*ctx_.analytics) : std::string("(none kept)")) << "\n";
    return true;
  }
  if (t.size() == 3 && t[1] == "store") {
    // Shows only what the store itself holds; `expect store` may still find a registry default for
    // a key printed here as absent.
    auto v = w.store().get(t[2]);
    out() << "store " << t[2] << " = " << (v ? pref_to_value(*v).to_string() : std::string("(absent)")) << "\n";
    return true;
  }
  if (t.size() == 3 && t[1] == "behaviours") {
    out() << describe_behaviours(w, t[2]);
    return true;
  }
  if (t.size() == 3 && t[1] == "field") {
    FieldLookup f = lookup_field(w, t[2]);
    if (!f.error.empty()) return error = f.error, false;
    out() << "field " << t[2] << " = " << f.value.to_string() << "\n";
    return true;
  }
  error = "usage: print store KEY | print field Class.field | print behaviours Class | print events | print frame | print routines";
  return false;
}

}  // namespace sky
