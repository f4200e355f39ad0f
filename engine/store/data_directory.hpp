#pragma once
// Where the game keeps its files: the preference store, analytics lines, remote settings.
#include <filesystem>
#include <optional>

namespace sky {

// The store file's name inside the data directory.
inline constexpr const char* kPreferenceFileName = "prefs.sqlite3";

// `--data-dir` when given, else $XDG_DATA_HOME/skyrend (only an absolute value counts, as the
// XDG rules say), else $HOME/.local/share/skyrend, else the account's home from the user
// database. The folder is created; a failure is logged and the path still returned, so that
// opening the store there fails and the game falls back to memory with its own loud line.
std::filesystem::path resolve_data_directory(const std::optional<std::filesystem::path>& override_dir = std::nullopt);

inline std::filesystem::path preference_file(const std::filesystem::path& data_dir) {
  return data_dir / kPreferenceFileName;
}

}  // namespace sky
