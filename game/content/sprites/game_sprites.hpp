#pragma once
// The game's UI pictures (icons, buttons, markers), registered with the engine's SpriteRegistry.

namespace sky {

// Adds every picture of the game (once; later calls do nothing).
void register_game_sprites();

}  // namespace sky
