/*
 * Turns the words of a script line into numbers, store values, clock offsets and live objects, and
 * tests what the world and the analytics record hold against them. Paths resolve in layers: Class
 * or Class[n] gives a behaviour, Class.field adds a read through the bindings, and the object
 * lookup accepts either form. Nothing is remembered between calls, and failures come back as
 * false, null or an empty result, with an error text where the function takes or returns one. The
 * until loop ties the pieces together by looking up and comparing afresh before each frame.
 */
#include "engine/scenario/scenario_values.hpp"

#include <charconv>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/platform/local_analytics.hpp"

namespace sky {

// The whole text must be one decimal number: "12x", " 12", "+12" and an empty text all fail, as
// does a value too large for long. Callers must not use out after a failure, since "12x" still
// stores 12.
bool parse_long(const std::string& s, long& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

bool parse_double(const std::string& s, double& out) {
  if (s.empty()) return false;
  // stod throws on text without a number and on values out of range, and both become a plain false
  // here.
  try {
    size_t used = 0;
    out = std::stod(s, &used);
    // The used count rejects trailing characters such as "1.5s". The finite test rejects "inf" and
    // "nan", which stod accepts.
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// Text is taken as it stands. An int must fit 32 bits, so 2147483648 gives no value instead of
// wrapping round, and an unknown type gives none either.
std::optional<PrefValue> parse_pref(const std::string& type, const std::string& text) {
  if (type == "text") return PrefValue{text};
  if (type == "int") {
    long v = 0;
    if (!parse_long(text, v) || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return PrefValue{static_cast<int32_t>(v)};
  }
  if (type == "float") {
    double v = 0;
    if (!parse_double(text, v)) return std::nullopt;
    return PrefValue{static_cast<float>(v)};
  }
  return std::nullopt;
}

// Reads a sign, a whole number and one unit letter into seconds: "+90m" gives 90 * 60 = 5400 and
// "-2d" gives -172800. Three characters is the shortest form.
std::optional<long long> parse_clock_offset(const std::string& s) {
  if (s.size() < 3 || (s[0] != '+' && s[0] != '-')) return std::nullopt;
  const char unit = s.back();
  long n = 0;
  // A second sign, as in "+-5s", parses as a negative number and is refused by the n < 0 test.
  if (!parse_long(s.substr(1, s.size() - 2), n) || n < 0) return std::nullopt;
  long long mult = unit == 's' ? 1 : unit == 'm' ? 60 : unit == 'h' ? 3600 : unit == 'd' ? 86400 : 0;
  if (!mult) return std::nullopt;
  // A century either way is more than any timer needs, and keeps the clock's sums exact.
  constexpr long long kMaxMove = 100LL * 366 * 86400;
  // Dividing the limit instead of multiplying n keeps the test itself from overflowing. For days
  // the limit is 36600, so "+36600d" passes and "+36601d" does not.
  if (n > kMaxMove / mult) return std::nullopt;
  return (s[0] == '-' ? -1 : 1) * n * mult;
}

// Widens store values to the types the comparisons work on. A stored float 0.1 becomes about
// 0.1000000015, which the tolerance in compare_values absorbs.
Value pref_to_value(const PrefValue& v) {
  if (auto* i = std::get_if<int32_t>(&v)) return Value(static_cast<int64_t>(*i));
  if (auto* f = std::get_if<float>(&v)) return Value(static_cast<double>(*f));
  return Value(std::get<std::string>(v));
}

// A plain name leaves the choice to the world. Class[n] picks by position among the live
// behaviours of that class, counted from 0, so the same index can mean another object once some
// have come or gone.
Behaviour* find_scripted_behaviour(World& w, const std::string& name, std::string& error) {
  const auto open = name.find('[');
  if (open == std::string::npos) {
    Behaviour* b = w.find_behaviour(name);
    if (!b) error = "no live " + name;
    return b;
  }
  const std::string cls = name.substr(0, open);
  long n = -1;
  // "Class[]" leaves an empty number and fails in parse_long, and text after the bracket fails the
  // test on the last character.
  if (name.back() != ']' || !parse_long(name.substr(open + 1, name.size() - open - 2), n) || n < 0) {
    error = "expected Class[n] with n a whole number from 0, got " + name;
    return nullptr;
  }
  const std::vector<Behaviour*> live = w.live_behaviours(cls);
  if (n < static_cast<long>(live.size())) return live[static_cast<size_t>(n)];
  error = "no " + name + ": " + std::to_string(live.size()) + " live " + cls;
  return nullptr;
}

// Without a dot the path names a behaviour and yields the object it sits on. With a dot it yields
// the object held in that field, which may be a different one.
GameObject* find_scripted_object(World& w, const std::string& path, std::string& error) {
  if (path.find('.') == std::string::npos) {
    Behaviour* b = find_scripted_behaviour(w, path, error);
    return b ? &b->game_object() : nullptr;
  }
  FieldLookup f = lookup_field(w, path);
  if (!f.error.empty()) return error = f.error, nullptr;
  if (GameObject* o = f.value.object()) return o;
  error = path + " holds no object (found " + f.value.to_string() + ")";
  return nullptr;
}

// The printed indexes follow the same live list that Class[n] lookups use, so a line shown here
// can be copied into a script while the list stays unchanged.
std::string describe_behaviours(World& w, const std::string& class_name) {
  const std::vector<Behaviour*> live = w.live_behaviours(class_name);
  std::string s = "behaviours " + class_name + ": " + std::to_string(live.size()) + " live\n";
  for (size_t i = 0; i < live.size(); ++i) {
    const Behaviour& b = *live[i];
    s += "  " + class_name + "[" + std::to_string(i) + "] on \"" + b.game_object().name() + "\"" +
         (b.enabled() ? "" : " disabled") + (b.game_object().active_in_hierarchy() ? "" : " inactive") + "\n";
  }
  return s;
}

FieldLookup lookup_field(World& w, const std::string& path) {
  const auto dot = path.find('.');
  // A path needs text on both sides of its first dot, so ".hp" and "Enemy." are refused.
  if (dot == std::string::npos || dot == 0 || dot + 1 == path.size()) return {{}, "expected Class.field, got " + path, nullptr, {}};
  const std::string who = path.substr(0, dot), field = path.substr(dot + 1);
  const std::string cls = who.substr(0, who.find('['));
  std::string error;
  Behaviour* b = find_scripted_behaviour(w, who, error);
  if (!b) return {{}, error, nullptr, {}};
  const ClassBinding* cb = Bindings::global().find(cls);
  // The binding is checked by bare name while the read gets the full text: for "Enemy[2].items[0]"
  // the class is Enemy, the checked name is items and the field read is items[0].
  std::string name = field.substr(0, field.find('['));
  if (!cb || !cb->fields.count(name)) return {{}, cls + " has no bound field \"" + name + "\"", nullptr, {}};
  return {Bindings::global().read(*b, field), {}, b, field};
}

// The literal decides how the comparison runs: true and false count as 1 and 0, numbers compare
// with a tolerance, and anything else compares as text for equality only.
bool compare_values(const Value& found, const std::string& op, const std::string& lit, const std::string& label,
                    std::string& error) {
  static const std::vector<std::string> ops{"==", "!=", "<", "<=", ">", ">="};
  if (std::find(ops.begin(), ops.end(), op) == ops.end()) return error = "unknown comparison " + op, false;
  bool ok = false;
  double want = 0;
  if (found.is_number() && (lit == "true" || lit == "false")) {
    want = lit == "true";
    ok = op == "==" ? found.number() == want : op == "!=" ? found.number() != want : false;
    if (op != "==" && op != "!=") return error = "booleans compare with == or != only", false;
  } else if (found.is_number() && parse_double(lit, want)) {
    const double f = found.number();
    // The tolerance is relative, but at least 0.000001: a literal of 0.5 allows 0.000001 and one
    // of 1000 allows 0.001. Values that count as equal satisfy <= and >= but neither < nor >.
    const double eps = 1e-6 * std::max(1.0, std::abs(want));
    const bool eq = std::abs(f - want) <= eps;
    ok = op == "==" ? eq : op == "!=" ? !eq : op == "<" ? f < want && !eq : op == "<=" ? f <= want || eq
       : op == ">" ? f > want && !eq : f >= want || eq;
  } else {
    if (op != "==" && op != "!=") return error = label + " is not a number (found " + found.to_string() + ")", false;
    const bool eq = found.to_string() == lit;
    ok = op == "==" ? eq : !eq;
  }
  if (ok) return true;
  error = "expected " + label + " " + op + " " + lit + ", found " + found.to_string();
  return false;
}

namespace {
// Comparing as text makes a number 3 and the text "3" match, whichever way the script wrote it.
std::string param_text(const AnalyticsParam& p) {
  if (auto* i = std::get_if<int64_t>(&p.value)) return std::to_string(*i);
  return std::get<std::string>(p.value);
}
}  // namespace

// Returns the index in the whole record, not counted from the start position, so a caller can go
// on from the one after it. Wanted parameters may come in any order, and extra ones on the event
// are ignored.
std::optional<size_t> find_event(const LocalAnalytics& a, size_t from, const std::string& name,
                                 const std::vector<AnalyticsParam>& params) {
  // A trailing star matches by beginning: "level_*" finds "level_start", and a lone "*" matches
  // each name.
  const bool prefix = !name.empty() && name.back() == '*';
  const std::string_view stem = prefix ? std::string_view(name).substr(0, name.size() - 1) : std::string_view(name);
  const auto& events = a.events();
  for (size_t i = from; i < events.size(); ++i) {
    const AnalyticsEvent& e = events[i];
    if (prefix ? std::string_view(e.name).substr(0, stem.size()) != stem : e.name != name) continue;
    bool all = true;
    for (const auto& want : params) {
      auto it = std::find_if(e.params.begin(), e.params.end(), [&](const AnalyticsParam& p) { return p.name == want.name; });
      if (it == e.params.end() || param_text(*it) != param_text(want)) all = false;
    }
    if (all) return i;
  }
  return std::nullopt;
}

bool event_seen(const LocalAnalytics& a, const std::string& name, const std::vector<AnalyticsParam>& params) {
  return find_event(a, 0, name, params).has_value();
}

// Gives text like "start(level=2 mode=easy), end". A start position at or past the end of the
// record gives "(none)".
std::string describe_events(const LocalAnalytics& a, size_t from) {
  std::string s;
  const auto& events = a.events();
  for (size_t i = from; i < events.size(); ++i) {
    const AnalyticsEvent& e = events[i];
    if (!s.empty()) s += ", ";
    s += e.name;
    if (!e.params.empty()) {
      s += "(";
      for (size_t k = 0; k < e.params.size(); ++k) s += (k ? " " : "") + e.params[k].name + "=" + param_text(e.params[k]);
      s += ")";
    }
  }
  return s.empty() ? "(none)" : s;
}

std::string describe_events(const LocalAnalytics& a) { return describe_events(a, 0); }

// Expects the command word in t[0]. The condition is tested before the first frame, so one that
// already holds costs no time.
bool run_until(World& w, const std::vector<std::string>& t, double frame_dt, const std::function<bool()>& step_frame,
               std::string& error) {
  // The condition part, and an optional "within S" tail.
  std::vector<std::string> cond(t.begin() + 1, t.end());
  double limit = 60;
  if (cond.size() >= 2 && cond[cond.size() - 2] == "within") {
    if (!parse_double(cond.back(), limit) || limit < 0 || limit > ScenarioLimits::kMaxSeconds)
      return error = "within wants seconds from 0 to 86400", false;
    cond.resize(cond.size() - 2);
  }
  std::function<bool(std::string&)> holds;
  if (cond.size() == 4 && cond[0] == "field") {
    holds = [&](std::string& e) {
      // Looked up anew at each test, because frames may create or destroy the behaviour. A failed
      // lookup counts as not yet true, and its text is kept for the final message.
      FieldLookup f = lookup_field(w, cond[1]);
      if (!f.error.empty()) return e = f.error, false;
      return compare_values(f.value, cond[2], cond[3], cond[1], e);
    };
  } else if (cond.size() == 2 && cond[0] == "scene") {
    holds = [&](std::string& e) {
      e = "expected scene " + cond[1] + ", found " + w.scenes().active_scene();
      return w.scenes().active_scene() == cond[1];
    };
  } else {
    return error = "usage: until field Class.field OP VALUE [within S] | until scene NAME [within S]", false;
  }
  // Rounds up to whole frames: at 0.25 s a frame, a limit of 0.6 s allows 3.
  const long max_frames = static_cast<long>(std::ceil(limit / frame_dt));
  std::string last;
  // One more test than frames, so the result of the last frame is still looked at. With "within 0"
  // the condition is tested once and no frame runs.
  for (long i = 0; i <= max_frames; ++i) {
    if (holds(last)) return true;
    if (i < max_frames && !step_frame()) break;
  }
  error = "still not true after " + std::to_string(limit) + " s: " + last;
  return false;
}

}  // namespace sky
