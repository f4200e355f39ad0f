/*
 * Picks the folder for the game's data and tries to create it. An override wins; otherwise
 * default_directory tries the environment, then the user database, then the working directory.
 */
#include "engine/store/data_directory.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace sky {
namespace fs = std::filesystem;

namespace {

// An empty variable counts as unset, so the next choice is tried.
std::optional<std::string> env(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

// pw_dir points into buf, so the path must be copied out before buf goes. A missing user entry
// leaves found null even though the call returns 0.
std::optional<fs::path> account_home() {
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) != 0 || !found || !found->pw_dir || !*found->pw_dir)
    return std::nullopt;
  return fs::path(found->pw_dir);
}

fs::path default_directory() {
  if (auto xdg = env("XDG_DATA_HOME")) {
    fs::path p(*xdg);
    if (p.is_absolute()) return p / "skyrend";
    Log::warn("XDG_DATA_HOME is not an absolute path (" + *xdg + "): ignored");
  }
  if (auto home = env("HOME")) return fs::path(*home) / ".local/share/skyrend";
  if (auto home = account_home()) return *home / ".local/share/skyrend";
  Log::warn("no home folder is known: keeping data in ./skyrend-data");
  std::error_code ec;
  // If the working directory cannot be read, current_path gives an empty path and the result is
  // simply the relative skyrend-data.
  return fs::current_path(ec) / "skyrend-data";
}

}  // namespace

fs::path resolve_data_directory(const std::optional<fs::path>& override_dir) {
  fs::path dir = override_dir && !override_dir->empty() ? *override_dir : default_directory();
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) Log::error("cannot create the data folder " + dir.string() + ": " + ec.message());
  else if (!fs::is_directory(dir, ec)) Log::error("the data folder " + dir.string() + " is not a folder");
  return dir;
}

}  // namespace sky
