/*
 * A Spy placed on an object writes that object's name and the moment to a shared SpyLog as the
 * world calls it, giving lines such as "Door.enable" in call order. Tests step the world with
 * run_frames and compare what take returns.
 */
#pragma once
// Records (object, moment) pairs in call order, for comparing against a table of expectations.
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace sky::testing {

struct SpyLog {
  std::vector<std::string> lines;
  void add(const std::string& who, const char* moment) { lines.push_back(who + "." + moment); }
  // Empties the log as it hands it over, so each call returns only the lines added since the last.
  std::vector<std::string> take() { return std::exchange(lines, {}); }
};

// Logs every moment except the per-frame ones unless asked.
class Spy : public Behaviour {
 public:
  static constexpr const char* kClassName = "Spy";
  // Holds the log by reference: it must outlive the Spy, whose destruction is logged too.
  Spy(SpyLog& log, bool log_frames = false) : log_(log), log_frames_(log_frames) {}
  void on_created() override { log_.add(game_object().name(), "created"); }
  void on_enable() override { log_.add(game_object().name(), "enable"); }
  void on_start() override { log_.add(game_object().name(), "start"); }
  void on_update() override {
    if (log_frames_) log_.add(game_object().name(), "update");
    // Runs whether or not frames are logged.
    if (on_update_hook) on_update_hook(*this);
  }
  void on_fixed_update() override { ++fixed_steps; }
  void on_late_update() override {
    if (log_frames_) log_.add(game_object().name(), "late");
  }
  void on_disable() override { log_.add(game_object().name(), "disable"); }
  void on_destroy() override { log_.add(game_object().name(), "destroy"); }
  void on_quit() override { log_.add(game_object().name(), "quit"); }

  std::function<void(Spy&)> on_update_hook;
  int fixed_steps = 0;

 private:
  SpyLog& log_;
  bool log_frames_;
};

inline constexpr double kFrame = 1.0 / 60.0;

inline void run_frames(World& w, int n, double dt = kFrame) {
  for (int i = 0; i < n; ++i) w.run_frame(dt);
}

}  // namespace sky::testing
