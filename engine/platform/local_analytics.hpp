#pragma once
// Analytics kept on this machine: one JSON line per event appended to analytics.jsonl in the
// data directory (the record), and in memory only what tests and scenario expectations ask of:
// every event by default, none in free play, or the names a script expects.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/analytics_service.hpp"

namespace sky {

class LocalAnalytics final : public AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // An empty directory keeps events in memory only.
  explicit LocalAnalytics(std::filesystem::path data_dir = {});

  std::shared_ptr<AsyncResult<std::string>> check_and_fix_dependencies() override;

  const std::vector<AnalyticsEvent>& events() const { return events_; }
  // The first event with this name (any parameters), or with this name and exactly these parameters.
  const AnalyticsEvent* find(const std::string& name) const;
  const AnalyticsEvent* find(const std::string& name, const std::vector<AnalyticsParam>& params) const;
  size_t count(const std::string& name) const;
  void clear() { events_.clear(); }

  // Which events stay in memory: all of them (nullopt, the default), or only those whose name is
  // in `names` (a trailing "*" matches any ending; an empty list keeps none). A long run keeps
  // the file growing, never the process.
  void keep_in_memory(std::optional<std::vector<std::string>> names) { kept_names_ = std::move(names); }
  bool kept_in_memory(const std::string& name) const;

  // The file events are appended to; empty when kept in memory only.
  const std::filesystem::path& file() const { return file_; }

  // One line of the file, and back; nothing for a line that is not an event.
  static std::string to_json_line(const AnalyticsEvent& event);
  static std::optional<AnalyticsEvent> from_json_line(const std::string& line);

 protected:
  void record(const AnalyticsEvent& event) override;

 private:
  std::filesystem::path file_;
  std::vector<AnalyticsEvent> events_;
  std::optional<std::vector<std::string>> kept_names_;
};

}  // namespace sky
