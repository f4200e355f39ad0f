#pragma once
// Hands the engine everything of this game it draws or plays: meshes, UI pictures, sounds and
// grounds go into the engine's registries, where the backends find them by handle. Called once at
// set-up (later calls do nothing); the content itself lives in the folders beside this file. The
// environments' looks are data (assets/environments.json), registered when GameContent loads.

namespace sky {

void register_game_content();

}  // namespace sky
