#pragma once
// Binds every scene name the game loads to its builder.
namespace sky {

class SceneManager;

void register_game_scenes(SceneManager& scenes);

}  // namespace sky
