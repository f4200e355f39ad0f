#pragma once
// Where each control the player can move starts on the 1280x720 canvas, and what it looks like:
// one table for the gameplay HUD and the layout screens that show the controls to be dragged.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "game/scenes/ui_builder.hpp"

namespace sky {

struct TouchControlLook {
  const char* object;  // the control's object name in the gameplay HUD
  glm::vec2 anchor, position, size;
  const char* sprite;
  glm::vec4 colour;
  float rotation_degrees = 0;
};

namespace touch_control_looks {
// Touch buttons (UiBuilder::touch) sit on the bottom-right corner with a light face.
inline const glm::vec4 kTouchFace{1, 1, 1, 0.85f};
// Clear of the radar even on a window as short as 1280x400.
inline const TouchControlLook kStick{"Stick", {0, 1}, {165, -160}, {210, 210}, "ring", {1, 1, 1, 0.5f}};
inline const TouchControlLook kStickKnob{"StickKnob", {0.5f, 0.5f}, {0, 0}, {90, 90}, "circle", {1, 1, 1, 0.6f}};
inline const TouchControlLook kMissile{"MissileButton", {1, 1}, {-110, -250}, {120, 120}, "missile_icon", kTouchFace};
inline const TouchControlLook kGun{"GunButton", {1, 1}, {-250, -120}, {120, 120}, "bullet_icon", kTouchFace};
inline const TouchControlLook kFlip{"FlipButton", {1, 1}, {-110, -110}, {120, 120}, "restart", kTouchFace};
inline const TouchControlLook kSpeedUp{"SpeedUpButton", {1, 1}, {-400, -200}, {90, 90}, "arrow_up", kButton};
// The up arrow turned to point down.
inline const TouchControlLook kSlowDown{"SlowDownButton", {1, 1}, {-400, -90}, {90, 90}, "arrow_up", kButton, 180};
inline const TouchControlLook kCamera{"CamButton", {0, 0}, {140, 52}, {72, 72}, "crosshair", kButton};
}  // namespace touch_control_looks

}  // namespace sky
