#pragma once
// The command line of `skyrend`.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/graphics_quality.hpp"

namespace sky {

struct AppOptions {
  bool headless = false;
  bool fresh = false;          // start from an empty store (needs an explicit --data-dir)
  bool memory_store = false;   // keep nothing after the run
  std::optional<std::string> data_dir;
  std::optional<std::string> assets_dir;  // the game's data files and shaders, instead of the installed ones
  std::optional<std::string> scenario;
  std::optional<std::string> scene;  // first scene instead of the normal start
  std::optional<int> level;          // start straight in the gameplay scene with this level
  std::optional<unsigned> seed;
  double frame_time = 1.0 / 60.0;    // headless frame time
  std::optional<long> frames;        // headless: stop after this many frames
  std::optional<double> screenshot_at;
  std::string screenshot_file;
  bool fullscreen = false;
  int window_width = 0, window_height = 0;  // 0: the default size
  bool post_effects = true;  // the full-screen image effect
  // Frames per second at most; 0: no cap at all. Unset: vsync, the game's own cap, or the
  // display's refresh rate when vsync is refused.
  std::optional<int> frame_cap;
  std::optional<GraphicsQuality> quality;  // unset: the player's setting, else the machine's default
  bool quiet = false;  // diagnostic log off for the whole run
  bool skip_intro = false;  // past the timed boot scenes, to the menu as soon as the splash may leave
  bool help = false;
  bool version = false;
};

// Reads argv; returns an error text for a bad command line.
std::optional<std::string> parse_app_options(const std::vector<std::string>& args, AppOptions& out);
std::string app_usage();
// "skyrend 1.2.3".
std::string app_version();

}  // namespace sky
