#pragma once
// Reading and comparing the values a scenario line names.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/platform/analytics_service.hpp"
#include "engine/store/preference_store.hpp"

namespace sky {

class World;
class LocalAnalytics;

// The most one command may ask for, so that a typing slip cannot hang a run or overflow a count.
struct ScenarioLimits {
  static constexpr long kMaxFrames = 10'000'000;    // about 46 hours at 60 frames a second
  static constexpr double kMaxSeconds = 86'400;     // `seconds` and `within`: one day of game time
  static constexpr double kMinFrameTime = 1e-4, kMaxFrameTime = 1;
};

bool parse_long(const std::string& s, long& out);
bool parse_double(const std::string& s, double& out);
std::optional<PrefValue> parse_pref(const std::string& type, const std::string& text);
// "+24h", "-90m", "+1d", "+30s" in seconds.
std::optional<long long> parse_clock_offset(const std::string& s);
Value pref_to_value(const PrefValue& v);

// "Class": the live behaviour of that class (an enabled one first); "Class[n]": the n-th live
// one, counted from 0 in the order `describe_behaviours` lists them. Null (and `error`) if none.
Behaviour* find_scripted_behaviour(World& w, const std::string& name, std::string& error);
// The object a line names: "Class" (or "Class[n]") is the object the behaviour sits on, found
// even while inactive; "Class.field" the object the field holds. Null (and `error`) if none.
GameObject* find_scripted_object(World& w, const std::string& path, std::string& error);
// "behaviours Class: N live" and one line per behaviour: index, object, enabled and active.
std::string describe_behaviours(World& w, const std::string& class_name);

struct FieldLookup {
  Value value;
  std::string error;  // empty when found
  Behaviour* owner = nullptr;
  std::string field;  // the field's part of the path ("myLevels[2]")
};
// "Class.field" or "Class.field[i]" on the live instance of Class ("Class[n].field": the n-th).
FieldLookup lookup_field(World& w, const std::string& path);

// Compares `found` with the literal by OP (==, !=, <, <=, >, >=); fills `error` when it fails.
bool compare_values(const Value& found, const std::string& op, const std::string& literal, const std::string& label,
                    std::string& error);

bool event_seen(const LocalAnalytics& a, const std::string& name, const std::vector<AnalyticsParam>& params);
// The index of the first event at or after `from` named `name` (a trailing "*" matches any
// ending) that holds every parameter of `params`.
std::optional<size_t> find_event(const LocalAnalytics& a, size_t from, const std::string& name,
                                 const std::vector<AnalyticsParam>& params);
// The events from index `from` on, as text.
std::string describe_events(const LocalAnalytics& a, size_t from);
std::string describe_events(const LocalAnalytics& a);

// until field Class.field OP VALUE [within S] | until scene NAME [within S]; `step_frame` runs
// one frame and answers false once the run has been asked to stop.
bool run_until(World& w, const std::vector<std::string>& t, double frame_dt, const std::function<bool()>& step_frame,
               std::string& error);

}  // namespace sky
