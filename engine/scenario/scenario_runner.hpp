#pragma once
// Plays a scenario script against a running world: advance time, drive input, press bound
// buttons, call bound operations, set store keys, move the clock, and check expectations. The
// first failed expectation stops the script with what was expected and what was found.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/store/preference_store.hpp"

namespace sky {

class World;
class LocalAnalytics;
class LocalClock;

struct ScenarioContext {
  World* world = nullptr;
  LocalAnalytics* analytics = nullptr;  // for event expectations (optional)
  LocalClock* clock = nullptr;          // for clock moves (optional)
  // The value a never-written key reads as ("absent keys compare as the registry default").
  std::function<std::optional<PrefValue>(const std::string&)> registry_default;
  std::ostream* out = nullptr;
  double frame_dt = 1.0 / 60.0;
};

class ScenarioRunner {
 public:
  explicit ScenarioRunner(ScenarioContext ctx) : ctx_(std::move(ctx)) {}

  // 0 when every line ran and every expectation held; 1 on the first failure (printed).
  int run_file(const std::string& path);
  int run_text(const std::string& text, const std::string& source = "<scenario>");

  static std::vector<std::string> tokenize(const std::string& line, std::string& error);

 private:
  bool execute(const std::vector<std::string>& t, std::string& error);
  bool expect(const std::vector<std::string>& t, std::string& error);
  bool print(const std::vector<std::string>& t, std::string& error);
  void advance_frames(long n);
  std::ostream& out();

  ScenarioContext ctx_;
};

}  // namespace sky
