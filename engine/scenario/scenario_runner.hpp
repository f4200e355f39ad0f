#pragma once
// Plays a scenario script against a running world: advance time, drive input, press bound
// buttons, point, drag and type as a player does, call bound operations, set store keys and
// fields, move or stop the clock, restart the game, and check expectations (including sounds
// played, pictures shown, addresses opened and log lines written). The first failed
// expectation stops the script with what was expected and what was found.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/played_sounds.hpp"
#include "engine/store/preference_store.hpp"
#include "engine/ui/ui_pointer_router.hpp"

namespace sky {

class World;
class FrameDriver;
class LocalAnalytics;
class LocalClock;
class LocaleDateFormat;
class RecordingWebOpener;
class GameObject;

struct ScenarioContext {
  World* world = nullptr;
  // Steps the frames (the app's headless driver); none: the runner drives the world headless.
  FrameDriver* driver = nullptr;
  LocalAnalytics* analytics = nullptr;  // for event expectations (optional)
  LocalClock* clock = nullptr;          // for clock moves (optional)
  RecordingWebOpener* web = nullptr;    // for opened-address expectations (optional)
  // How `clock set` reads its moment: the form the store keeps saved moments in (optional).
  const LocaleDateFormat* locale = nullptr;
  // Ends the world as a quit does and starts the game again on the same data, filling in the
  // new world, driver and services (optional: without it `restart` fails).
  std::function<bool(ScenarioContext& ctx, std::string& error)> restart;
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
  // Pointer, typing and slider commands, and what the UI shows (scenario_ui_commands.cpp).
  std::optional<bool> ui_command(const std::vector<std::string>& t, std::string& error);
  std::optional<bool> expect_ui(const std::vector<std::string>& t, std::string& error);
  bool pointer_path(GameObject& target, float dx, float dy, std::string& error);
  // Clock, restart and what the game reported (scenario_observations.cpp).
  std::optional<bool> run_command(const std::vector<std::string>& t, std::string& error);
  std::optional<bool> expect_observed(const std::vector<std::string>& t, std::string& error);
  bool restart(std::string& error);
  void advance_frames(long n);
  // One frame, unless the run was asked to stop.
  bool step_frame();
  bool stopped() const { return ctx_.stop_requested && ctx_.stop_requested(); }
  std::ostream& out();

  // What a family of checks (sounds, log lines, opened addresses) looks at: everything since
  // the previous check of the family, and checks with no other line between them share one span.
  struct CheckSpan {
    size_t from = 0, mark = 0;
    long lines_at_mark = -1;
    // Moves the span on when lines ran since the last check (and says so); `now` is where the
    // record stands.
    bool check_at(long lines, size_t now);
  };

  ScenarioContext ctx_;
  size_t next_event_ = 0;  // `expect next-event` looks from here on
  std::unique_ptr<FrameDriver> own_driver_;
  UiPointerRouter router_;  // the mouse's own path into the UI
  long lines_run_ = 0;      // commands other than checks, for the check spans
  // Every log line written since the runner began, whether or not the log was switched off.
  std::mutex log_mutex_;
  std::vector<std::string> log_lines_;
  CheckSpan log_span_, opened_span_, sound_span_;
  PlayedSounds::Counts sounds_from_, sounds_mark_;
};

}  // namespace sky
