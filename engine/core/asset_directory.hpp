#pragma once
// Where the game's data files and shaders are read from. An installed game finds them beside
// its own executable (../share/skyrend/assets, or assets/ in the same folder); a build run
// from its build folder falls back to the source tree it was built from; --assets names any
// folder.
#include <filesystem>
#include <optional>
#include <vector>

namespace sky {

class AssetDirectory {
 public:
  // The folder in use: the one set, else the first candidate that holds the game's data.
  static std::filesystem::path get();
  static void set(std::filesystem::path dir);
  // Whether `dir` looks like the game's asset folder (it holds the level records).
  static bool holds_assets(const std::filesystem::path& dir);
  // The folders tried, in order, for an executable in `exe_dir`.
  static std::vector<std::filesystem::path> candidates(const std::filesystem::path& exe_dir);
  // The folder of the running executable (empty when it cannot be told).
  static std::filesystem::path executable_dir();
};

}  // namespace sky
