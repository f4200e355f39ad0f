#pragma once
// The name of every scene the game loads, written once: the chain from start-up to gameplay,
// the three environments added around a level, and the developers' arena. Scene builders are
// registered under these names (game/scenes/game_scenes.cpp) and behaviours load by them.
namespace sky::scene_names {

inline constexpr const char kBoot[] = "Boot";                          // the first scene of a run
inline constexpr const char kLoadAds[] = "LoadAds";                    // advert start-up
inline constexpr const char kSplashScene[] = "SplashScene";            // splash and first run
inline constexpr const char kSelectHelicopter[] = "SelectHelicopter";  // the menu
inline constexpr const char kLevelSelection[] = "LevelSelection";      // from the menu's play button
inline constexpr const char kLoadingScreen[] = "LoadingScreen";        // before gameplay
inline constexpr const char kSkyrendGamePlay[] = "SkyrendGamePlay";    // gameplay
inline constexpr const char kControlsLayout[] = "ControlsLayout";      // from the menu's settings
// The environments, for level environment numbers 0, 1 and 2, added to the gameplay scene.
inline constexpr const char kSea[] = "sea";
inline constexpr const char kGreen[] = "green";
inline constexpr const char kDesert[] = "desert";
// A small flying field for trying things out; never reached from the menu.
inline constexpr const char kTestArena[] = "TestArena";

}  // namespace sky::scene_names
