#pragma once
// The interface of the gameplay scene (1280x720 canvas): HUD, touch controls, pause, result
// panels and notices, wired to the level flow and level setup by bound operation names.
namespace sky {

class World;
class GameObject;
class GameManager;
class LevelManager;
class Text;
class Image;

// The HUD pieces a level brings onto the screen while it is active.
struct GameplayHudSlots {
  GameObject* timerGroup = nullptr;  // shown by timed levels
  Text* timerText = nullptr;
  GameObject* waypointMarker = nullptr;  // shown by levels with a waypoint
  Image* waypointImage = nullptr;
  Text* waypointDistance = nullptr;
};

GameplayHudSlots build_gameplay_hud(World& w, GameManager& gm, LevelManager& lm);

}  // namespace sky
