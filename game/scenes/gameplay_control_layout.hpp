#pragma once
// The control layout in the gameplay scene: each movable control sits where the player put it,
// and a layout screen, opened from the pause panel, lets the player drag them around.
namespace sky {

class GameObject;
class UiBuilder;
class ControlLayoutScreen;
struct GameplayControls;

// A drop handler on each movable gameplay control, so it sits at its stored place.
void add_control_drop_handlers(const GameplayControls& controls);
// The layout screen over the gameplay canvas, closed back to `from`: a copy of each movable
// control with its drag handler, a reset and a done button. Inactive until opened.
ControlLayoutScreen& build_control_layout_screen(UiBuilder& ui, GameObject& canvas, GameObject& from,
                                                 const GameplayControls& controls);

}  // namespace sky
