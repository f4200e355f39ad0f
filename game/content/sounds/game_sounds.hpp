#pragma once
// The game's sounds (engines, weapons, explosions, UI, music), registered with the engine's
// ClipRegistry.

namespace sky {

// Adds every sound of the game (once; later calls do nothing).
void register_game_sounds();

}  // namespace sky
