#pragma once
// The interface of the gameplay scene (1280x720 canvas): HUD, touch controls, pause, result
// panels and notices, wired to the level flow and level setup by bound operation names.
#include <vector>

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
  Text* gunAmmoText = nullptr;  // the gun's count, on its fire button: for the aircraft's guns
  // The HUD groups whose shown pieces a waypoint marker keeps clear of.
  std::vector<GameObject*> fixedGroups;
};

// The on-screen controls a player can move, and the groups the first-level tutorial brings in.
struct GameplayControls {
  GameObject* stick = nullptr;
  GameObject* missile = nullptr;
  GameObject* gun = nullptr;
  GameObject* flip = nullptr;
  GameObject* speedUp = nullptr;
  GameObject* slowDown = nullptr;
  GameObject* camera = nullptr;
  GameObject* buttons = nullptr;       // the gameplay buttons layer, shown 3.5 s after the start
  GameObject* fireGroup = nullptr;     // the missile button: the fire stage
  GameObject* weaponsGroup = nullptr;  // gun and dodge: shown with the fire stage
  // Every group of fixed HUD pieces and touch controls: what edge-pinned marks keep clear of.
  std::vector<GameObject*> fixedGroups;
};

GameplayHudSlots build_gameplay_hud(World& w, GameManager& gm, LevelManager& lm);

}  // namespace sky
