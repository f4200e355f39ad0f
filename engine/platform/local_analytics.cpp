/*
 * Sends each recorded event two ways: into a list in memory when its name passes the keep filter,
 * and as a JSON line appended to the file when a data directory was given. Neither depends on the
 * other, so a filtered event still reaches the file and a failed write leaves the copy in memory.
 * Lookups and counts see the list alone, so the filter has to be set before the events they look
 * for are logged.
 */
#include "engine/platform/local_analytics.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.hpp"

namespace sky {

using Json = nlohmann::ordered_json;  // parameters keep the order they were logged in

LocalAnalytics::LocalAnalytics(std::filesystem::path data_dir) {
  if (!data_dir.empty()) file_ = data_dir / kFileName;
}

std::shared_ptr<AsyncResult<std::string>> LocalAnalytics::check_and_fix_dependencies() {
  // Nothing to install locally: the check succeeds at once.
  auto op = std::make_shared<AsyncResult<std::string>>();
  op->finish_with(kDependencyAvailable);
  return op;
}

bool LocalAnalytics::kept_in_memory(const std::string& name) const {
  if (!kept_names_) return true;
  for (const std::string& want : *kept_names_) {
    const bool prefix = !want.empty() && want.back() == '*';
    // "level_*" compares the first six characters, so "level_up" matches and "level" does not; a
    // lone "*" compares none and matches every name.
    if (prefix ? name.compare(0, want.size() - 1, want, 0, want.size() - 1) == 0 : name == want) return true;
  }
  return false;
}

void LocalAnalytics::record(const AnalyticsEvent& event) {
  if (kept_in_memory(event.name)) events_.push_back(event);
  if (file_.empty()) return;
  // With an error code a failed create does not throw; it surfaces below as a file that will not
  // open.
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::ofstream out(file_, std::ios::app);
  if (out) out << to_json_line(event) << '\n';
  if (!out) {
    // Analytics never stop the game: the run goes on without the record.
    Log::once("analytics-write", "cannot append analytics events to " + file_.string() + ": they are not recorded");
  }
}

// The pointer leads into events_, so a later record or clear() can leave it dangling.
const AnalyticsEvent* LocalAnalytics::find(const std::string& name) const {
  for (const auto& e : events_) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

const AnalyticsEvent* LocalAnalytics::find(const std::string& name, const std::vector<AnalyticsParam>& params) const {
  for (const auto& e : events_) {
    // Parameters must match in order and in type: the integer 3 is not the text "3".
    if (e.name == name && e.params == params) return &e;
  }
  return nullptr;
}

size_t LocalAnalytics::count(const std::string& name) const {
  size_t n = 0;
  for (const auto& e : events_) n += e.name == name ? 1 : 0;
  return n;
}

std::string LocalAnalytics::to_json_line(const AnalyticsEvent& event) {
  Json params = Json::object();
  for (const auto& p : event.params) {
    if (const auto* i = std::get_if<int64_t>(&p.value)) {
      // A repeated parameter name keeps its first place but takes the last value.
      params[p.name] = *i;
    } else {
      params[p.name] = std::get<std::string>(p.value);
    }
  }
  Json line = Json::object();
  line["event"] = event.name;
  line["params"] = std::move(params);
  // Replace rather than throw on a name that is not valid UTF-8: one odd event must not end the run.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<AnalyticsEvent> LocalAnalytics::from_json_line(const std::string& line) {
  // Malformed text yields a discarded value instead of an exception, and the object test below
  // turns it away.
  const Json j = Json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object() || !j.contains("event") || !j["event"].is_string()) return std::nullopt;
  AnalyticsEvent e{j["event"].get<std::string>(), {}};
  if (j.contains("params")) {
    if (!j["params"].is_object()) return std::nullopt;
    for (const auto& [name, value] : j["params"].items()) {
      if (value.is_number_integer()) {
        e.params.emplace_back(name, value.get<int64_t>());
      } else if (value.is_string()) {
        e.params.emplace_back(name, value.get<std::string>());
      } else {
        // One fraction, boolean, null or nested value rejects the whole line.
        return std::nullopt;
      }
    }
  }
  return e;
}

}  // namespace sky
