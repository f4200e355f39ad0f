#pragma once
// Plays a scenario script against a running world: advance time, drive input, press bound
// buttons, call bound operations, set store keys, move the clock, and check expectations. The
// first failed expectation stops the script with what was expected and what was found.
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/store/preference_store.hpp"

namespace sky {

class World;
class FrameDriver;
class LocalAnalytics;
class LocalClock;

struct ScenarioContext {
  World* world = nullptr;
  // Steps the frames (the app's headless driver); none: the runner drives the world headless.
  FrameDriver* driver = nullptr;
  LocalAnalytics* analytics = nullptr;  // for event expectations (optional)
  LocalClock* clock = nullptr;          // for clock moves (optional)
  // The value a never-written key reads as ("absent keys compare as the registry default").
  std::function<std::optional<PrefValue>(const std::string&)> registry_default;
  std::ostream* out = nullptr;
  double frame_dt = 1.0 / 60.0;
  // Polled between frames (SIGINT, SIGTERM, SIGHUP): a stopped script ends at once, unpassed.
  std::function<bool()> stop_requested;
};


class ScenarioRunner {
 public:
  explicit ScenarioRunner(ScenarioContext ctx);
  ~ScenarioRunner();

  // 0 when every line ran and every expectation held; 1 on the first failure (printed), when
  // the script holds no expectation at all, or when it was stopped before its end.
  int run_file(const std::string& path);
  int run_text(const std::string& text, const std::string& source = "<scenario>");

  static std::vector<std::string> tokenize(const std::string& line, std::string& error);
  // Lines ended by LF, CRLF or a lone CR (a file saved on any system reads the same).
  static std::vector<std::string> split_lines(const std::string& text);

 private:
  bool execute(const std::vector<std::string>& t, std::string& error);
  bool expect(const std::vector<std::string>& t, std::string& error);
  bool print(const std::vector<std::string>& t, std::string& error);
  void advance_frames(long n);
  // One frame, unless the run was asked to stop.
  bool step_frame();
  bool stopped() const { return ctx_.stop_requested && ctx_.stop_requested(); }
  std::ostream& out();

  ScenarioContext ctx_;
  size_t next_event_ = 0;  // `expect next-event` looks from here on
  std::unique_ptr<FrameDriver> own_driver_;
};

}  // namespace sky
