#pragma once
// The grounds of the game's environments, registered with the engine's TerrainRegistry.
#include "engine/physics/terrain_registry.hpp"

namespace sky {

enum class GameTerrain { Sea, Green, Desert };

// The registered handle of a game ground; registers the grounds on first use.
TerrainHandle terrain(GameTerrain t);
// Adds every ground of the game (once; later calls do nothing).
void register_game_terrains();

}  // namespace sky
