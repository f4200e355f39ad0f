#pragma once
// The analytics service as the game sees it: named events, optionally with parameters that hold
// an integer or a text, and the dependency check run once at start-up.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/async_operation.hpp"

namespace sky {

struct AnalyticsParam {
  std::string name;
  std::variant<int64_t, std::string> value;

  AnalyticsParam(std::string n, int64_t v) : name(std::move(n)), value(v) {}
  AnalyticsParam(std::string n, int v) : name(std::move(n)), value(int64_t{v}) {}
  AnalyticsParam(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  AnalyticsParam(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
  bool operator==(const AnalyticsParam&) const = default;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParam> params;
  bool operator==(const AnalyticsEvent&) const = default;
};

class AnalyticsService {
 public:
  // The service's predefined level events and level parameter. Our local service has no names of
  // its own, so these are fixed here; reports and scenario scripts look for exactly these texts.
  static constexpr const char* kEventLevelStart = "level_start";
  static constexpr const char* kEventLevelUp = "level_up";
  static constexpr const char* kEventLevelEnd = "level_end";
  static constexpr const char* kParameterLevel = "level";
  // What a successful dependency check reports.
  static constexpr const char* kDependencyAvailable = "available";

  virtual ~AnalyticsService() = default;

  void log_event(const std::string& name) { record(AnalyticsEvent{name, {}}); }
  void log_event(const std::string& name, const std::string& parameter_name, const std::string& value) {
    record(AnalyticsEvent{name, {AnalyticsParam(parameter_name, value)}});
  }
  void log_event(const std::string& name, std::vector<AnalyticsParam> params) {
    record(AnalyticsEvent{name, std::move(params)});
  }

  // Finishes with the dependency status as text ("available" when the service can be used).
  virtual std::shared_ptr<AsyncResult<std::string>> check_and_fix_dependencies() = 0;

 protected:
  virtual void record(const AnalyticsEvent& event) = 0;
};

}  // namespace sky
