#pragma once
// The game in a window: SDL events feed the desktop input, every frame the world runs and is
// drawn and heard. Closing the window, SIGINT or SIGTERM end it cleanly.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/app_options.hpp"

namespace sky {

class World;
class FrameDriver;

class WindowLoop {
 public:
  WindowLoop(World& world, const AppOptions& options, std::filesystem::path data_dir);
  // False when no window could be opened, with the reason in `failure()`: no display (SDL would
  // otherwise draw to nothing on its offscreen driver unless that was asked for), or no GL.
  bool open();
  const std::string& failure() const { return failure_; }
  // The frame driver of the opened window (draws with GL, plays through SDL audio).
  FrameDriver& driver();
  // Runs until the window closes, the game quits or `stop()` says so; returns the exit code.
  int run(const std::function<bool()>& stop);
  ~WindowLoop();

 private:
  struct Parts;
  // The graphics quality to start on (logged with the reason) and the stored setting to follow.
  void choose_quality();
  World& world_;
  const AppOptions& options_;
  std::filesystem::path data_dir_;
  std::unique_ptr<Parts> parts_;
  std::string failure_;
};

}  // namespace sky
