#pragma once
// The control layout: each movable gameplay control sits where the player put it, and a layout
// screen (over the pause panel in play, or the scene "ControlsLayout" from the menu's settings)
// lets the player drag them around.
namespace sky {

class GameObject;
class UiBuilder;
class ControlLayoutScreen;
struct GameplayControls;

// A drop handler on each movable gameplay control, so it sits at its stored place.
void add_control_drop_handlers(const GameplayControls& controls);
// The layout screen over `canvas`: each movable control at its starting place with its drag
// handler, a reset and a done button. Inactive until opened; the caller says where it returns.
ControlLayoutScreen& build_control_layout_screen(UiBuilder& ui, GameObject& canvas);

}  // namespace sky
