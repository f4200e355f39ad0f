#pragma once
// The root of a UI tree, drawn over the 3D view in sorting order and scaled from the 1280x720
// reference to the window.
#include "engine/core/behaviour.hpp"

namespace sky {

class Canvas : public Behaviour {
 public:
  static constexpr const char* kClassName = "Canvas";
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;
  int sorting_order = 0;
  // Menus: arrow keys and the gamepad's pad move a focus between its buttons, and the press
  // action clicks the focused one. Off for the flight HUD, whose keys steer and fire; its
  // panels (UiPanel: pause, results) still take the focus while they are up.
  bool keyboard_navigation = false;
  // The canvas in its own units: the reference matched to the window's shape, kept current by
  // the window each frame (headless keeps the reference).
  float width = kReferenceWidth, height = kReferenceHeight;
};

}  // namespace sky
