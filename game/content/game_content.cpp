/*
 * Keeps one process-wide pair of catalogs, levels and environments, and hands out references to
 * them. The pair is replaced either from files or by `set`; both ways then register the
 * environments' looks with the renderer and tell the bindings that the data changed. The accessors
 * first make sure a load has been tried, and fall back to an empty catalog when there is nothing
 * to return.
 */
#include "game/content/game_content.hpp"

#include <optional>

#include "engine/core/asset_directory.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/render/environment_looks.hpp"

namespace sky {
namespace {

struct Loaded {
  std::optional<LevelCatalog> levels;
  std::optional<EnvironmentCatalog> environments;
  bool tried = false;
};

Loaded& state() {
  static Loaded s;
  return s;
}

void ensure_loaded() {
  Loaded& s = state();
  // `load` sets `tried` before it reads anything, so a failed load is logged once here and not
  // repeated on each access.
  if (s.tried) return;
  const std::string error = GameContent::load(GameContent::default_asset_dir());
  if (!error.empty()) Log::error(error);
}

// Each environment's look goes to the renderer under its sky id; where a scene names no sky (the
// test arena, a 3D menu) the green land's look is drawn.
void register_looks(const EnvironmentCatalog& environments) {
  for (const EnvironmentRecord& e : environments.environments()) EnvironmentLooks::set(e.sky, e.look);
  if (const EnvironmentRecord* green = environments.find("green")) EnvironmentLooks::set_default(green->sky);
}

}  // namespace

std::filesystem::path GameContent::default_asset_dir() { return AssetDirectory::get(); }

std::string GameContent::load(const std::filesystem::path& asset_dir) {
  Loaded& s = state();
  s.tried = true;
  std::string error;
  auto levels = LevelCatalog::load_file(asset_dir / LevelCatalog::kFileName, error);
  if (!levels) return error;
  auto envs = EnvironmentCatalog::load_file(asset_dir / EnvironmentCatalog::kFileName, error);
  if (!envs) return error;
  // Stored only once both files have parsed; a bad environment file leaves the earlier pair
  // untouched.
  s.levels = std::move(levels);
  s.environments = std::move(envs);
  register_looks(*s.environments);
  Bindings::global().data_changed();  // the menu binds one mission operation per mode
  return {};
}

// Only looks at the state; unlike the accessors it never starts a load.
bool GameContent::loaded() { return state().levels.has_value(); }

const LevelCatalog& GameContent::levels() {
  ensure_loaded();
  static const LevelCatalog empty;
  return state().levels ? *state().levels : empty;
}

const EnvironmentCatalog& GameContent::environments() {
  ensure_loaded();
  static const EnvironmentCatalog empty;
  return state().environments ? *state().environments : empty;
}

void GameContent::set(LevelCatalog levels, EnvironmentCatalog environments) {
  Loaded& s = state();
  s.tried = true;
  s.levels = std::move(levels);
  s.environments = std::move(environments);
  register_looks(*s.environments);
  Bindings::global().data_changed();
}

}  // namespace sky
