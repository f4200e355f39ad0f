#pragma once
// The data files the game cannot run without, loaded once before the first scene. The app calls
// `load` at start-up and, on an error, prints it and exits non-zero; scene builders read the
// loaded catalogs (loading them from the built-in asset folder if nobody did, as tests do).
#include <filesystem>
#include <string>

#include "game/content/environment_catalog.hpp"
#include "game/content/level_catalog.hpp"

namespace sky {

class GameContent {
 public:
  // Empty on success, else the first problem found (file, level, field, reason).
  static std::string load(const std::filesystem::path& asset_dir);
  static std::filesystem::path default_asset_dir();
  static bool loaded();

  // Loaded on first use from default_asset_dir() when `load` was never called; an empty
  // catalog (and one logged error) when that fails.
  static const LevelCatalog& levels();
  static const EnvironmentCatalog& environments();

  // Tests: use these catalogs instead of the files.
  static void set(LevelCatalog levels, EnvironmentCatalog environments);
};

}  // namespace sky
