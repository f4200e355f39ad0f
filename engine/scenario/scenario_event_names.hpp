#pragma once
// Which analytics events a script can ask about, so a run keeps only those in memory: the names
// after `event`, `no-event`, `next-event` and `event-count` (in expectations and waits). A
// script that prints the events needs every one.
#include <optional>
#include <string>
#include <vector>

namespace sky {

// The event names `script` refers to (a trailing "*" kept as written), or nullopt when it needs
// all events.
std::optional<std::vector<std::string>> scenario_event_names(const std::string& script);

}  // namespace sky
