#pragma once
// Keeps the menu's 3D aircraft the same size beside the menu's panels at every window shape:
// the panels are laid out on a canvas that grows with the window's shape, so the camera's lens
// widens or narrows with the canvas's height (at 16:9 it is the lens as set).
#include "engine/core/behaviour.hpp"

namespace sky {

class MenuCameraFit : public Behaviour {
 public:
  static constexpr const char* kClassName = "MenuCameraFit";
  float referenceFieldOfView = 60;  // vertical degrees at the 1280x720 canvas

  // The vertical field of view that shows as much of the stand per canvas unit as
  // `reference_degrees` does on a 720-unit-tall canvas.
  static float field_of_view_for(float reference_degrees, float canvas_height);

  // On enabling too, so a camera switched on mid-frame draws its first frame with the lens fitted.
  void on_enable() override { fit(); }
  void on_late_update() override { fit(); }

 private:
  void fit();
};

}  // namespace sky
