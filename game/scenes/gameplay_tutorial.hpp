#pragma once
// The first-level tutorial's pieces in the gameplay scene: the tutorial aircraft and the
// checkpoint ring, and its screens (stick highlight and subtitle, speed-button highlights, the
// checkpoint guide, the fire subtitle, the screen fade).
namespace sky {

class World;
class GameObject;
class LevelManager;
class UiBuilder;
struct GameplayControls;

// The tutorial aircraft and the checkpoint, both inactive until the checkpoint stage.
void build_tutorial_objects(World& w, LevelManager& lm);
// The tutorial screens over the gameplay canvas; `hud` holds what a pause or a result hides.
void build_tutorial_screens(UiBuilder& ui, GameObject& canvas, GameObject& hud, LevelManager& lm,
                            const GameplayControls& controls);

}  // namespace sky
