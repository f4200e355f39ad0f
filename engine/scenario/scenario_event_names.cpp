/*
 * Collects, without running the script, the event names its lines mention, using the runner's own
 * line and word splitting so that both read quotes and comments alike.
 */
#include "engine/scenario/scenario_event_names.hpp"

#include <algorithm>

#include "engine/scenario/scenario_runner.hpp"

namespace sky {

std::optional<std::vector<std::string>> scenario_event_names(const std::string& script) {
  std::vector<std::string> names;
  for (const std::string& line : ScenarioRunner::split_lines(script)) {
    std::string error;
    const std::vector<std::string> t = ScenarioRunner::tokenize(line, error);
    for (size_t i = 0; i < t.size(); ++i) {
      if (t[i] == "events") return std::nullopt;  // `print events`
      // event, no-event, next-event, event-count, and any later word of that family.
      const std::string& w = t[i];
      const bool names_event = w == "event" || w.starts_with("event-") || w.ends_with("-event");
      // `expect event-count jump >= 2` adds jump once, however often it recurs; a keyword that
      // ends its line adds nothing.
      if (names_event && i + 1 < t.size() && std::find(names.begin(), names.end(), t[i + 1]) == names.end())
        names.push_back(t[i + 1]);
    }
  }
  return names;
}

}  // namespace sky
