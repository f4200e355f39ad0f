/*
 * Chooses the asset folder on the first get() and keeps it, so later calls do not search the disk.
 * A set() before that skips the search, and a later one replaces the choice. The mutex guards both
 * paths.
 */
#include "engine/core/asset_directory.hpp"

#include <mutex>
#include <system_error>

namespace sky {
namespace {

struct State {
  std::mutex mutex;
  std::optional<std::filesystem::path> chosen;
};
State& state() {
  static State s;
  return s;
}

}  // namespace

// Follows Linux's /proc/self/exe link; on failure the empty path makes candidates() leave out the
// folders beside the executable.
std::filesystem::path AssetDirectory::executable_dir() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

std::vector<std::filesystem::path> AssetDirectory::candidates(const std::filesystem::path& exe_dir) {
  std::vector<std::filesystem::path> out;
  if (!exe_dir.empty()) {
#ifdef SKYREND_INSTALLED_ASSETS
    out.push_back((exe_dir / SKYREND_INSTALLED_ASSETS).lexically_normal());
#else
    // For /opt/game/bin this gives /opt/game/share/skyrend/assets.
    out.push_back((exe_dir / ".." / "share" / "skyrend" / "assets").lexically_normal());
#endif
    out.push_back(exe_dir / "assets");
  }
#ifdef SKYREND_ASSET_DIR
  out.emplace_back(SKYREND_ASSET_DIR);
#endif
  return out;
}

// The error_code overload reports a missing or unreadable folder as false instead of throwing.
bool AssetDirectory::holds_assets(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::is_regular_file(dir / "levels.json", ec);
}

std::filesystem::path AssetDirectory::get() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (!s.chosen) {
    const auto tried = candidates(executable_dir());
    // Fallback when no candidate holds the data; the loop below overrides it with the first match.
    s.chosen = tried.empty() ? std::filesystem::path("assets") : tried.back();
    for (const auto& dir : tried)
      if (holds_assets(dir)) {
        s.chosen = dir;
        break;
      }
  }
  return *s.chosen;
}

void AssetDirectory::set(std::filesystem::path dir) {
  std::lock_guard lock(state().mutex);
  state().chosen = std::move(dir);
}

}  // namespace sky
