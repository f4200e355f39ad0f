/*
 * Handles the two ends of moving the touch controls: one handler type on the live controls and a
 * matching one on copies shown on a layout screen. The copies are built from the shared looks
 * table, not from the live controls, so the screen can be built without a gameplay interface. Each
 * copy carries its own picture, caption and drag handler, and the screen's buttons call the
 * ControlLayoutScreen component by method name.
 */
#include "game/scenes/gameplay_control_layout.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/key_shortcut.hpp"
#include "engine/ui/ui_panel.hpp"
#include "game/aircraft/layout/control_layout_handlers.hpp"
#include "game/aircraft/layout/control_layout_screen.hpp"
#include "game/scenes/skyrend_gameplay_hud.hpp"
#include "game/scenes/touch_control_looks.hpp"
#include "game/scenes/ui_builder.hpp"

namespace sky {
namespace {

// A control may be null; it is then skipped and the others still get their handlers.
template <class Drop>
void drop_on(GameObject* control) {
  if (control) control->add<Drop>().control = control;
}

// A control as the player sees it in play, at its starting place, with the drag handler on it:
// this copy is the control whose place is stored.
template <class Drag>
GameObject& draggable(UiBuilder& ui, GameObject& layer, const TouchControlLook& look, const std::string& caption) {
  Image& face = ui.image(std::string(look.object) + "Layout", &layer, look.anchor, look.position, look.size, look.sprite,
                         look.colour);
  // Full opacity whatever alpha the look's colour has, so a control that is faint in play is easy
  // to find here.
  face.color.a = 1;
  face.rotation_degrees = look.rotation_degrees;
  GameObject& copy = face.game_object();
  Text& label = ui.label(std::string(look.object) + "Caption", &copy, {0.5f, 1}, {0, 10}, {200, 20}, caption, 16);
  label.bold = true;
  label.color = kGold;
  // The handler sits on the object it refers to; the caption is a child of that object.
  copy.add<Drag>().control = &copy;
  return copy;
}

}  // namespace

// Each control's drop type must pair with the drag type its copy gets below: the missile button
// has Fire_Drop here and Fire_Drag there, the flip button Jump_Drop and Jump_Drag.
void add_control_drop_handlers(const GameplayControls& c) {
  drop_on<Fire_Drop>(c.missile);
  drop_on<Zoom_Drop>(c.camera);
  drop_on<GunChange_Drop>(c.gun);
  drop_on<Jump_Drop>(c.flip);
  drop_on<Movement_Drop>(c.stick);
  drop_on<Run_Drop>(c.speedUp);
  drop_on<Crouch_Drop>(c.slowDown);
}

ControlLayoutScreen& build_control_layout_screen(UiBuilder& ui, GameObject& canvas) {
  namespace looks = touch_control_looks;
  Image& dim = ui.panel("ControlLayout", &canvas, {0.02f, 0.05f, 0.1f, 0.55f});
  GameObject& screen = dim.game_object();
  screen.add<UiPanel>();
  auto& layout = screen.add<ControlLayoutScreen>();
  layout.screen = &screen;

  ui.label("ControlLayoutTitle", &screen, {0.5f, 0}, {0, 200}, {760, 50}, "DRAG THE CONTROLS WHERE YOU WANT THEM", 32).bold =
      true;
  ui.button("ControlLayoutReset", &screen, {0.5f, 0}, {-130, 280}, {220, 64}, "RESET", &layout, "ResetLayout");
  ui.button("ControlLayoutDone", &screen, {0.5f, 0}, {130, 280}, {220, 64}, "DONE", &layout, "Close", kGreen)
      .game_object()
      .add<KeyShortcut>("back");  // Esc or the pad's B

  GameObject& stick = draggable<Movement_Drag>(ui, screen, looks::kStick, "STICK");
  const TouchControlLook& knob = looks::kStickKnob;
  // The knob is a child of the stick's copy with no drag handler of its own, and it takes no
  // raycasts, so a press on it can reach the stick.
  ui.image("StickKnobLayout", &stick, knob.anchor, knob.position, knob.size, knob.sprite, knob.colour).raycast_target = false;
  draggable<Fire_Drag>(ui, screen, looks::kMissile, "MISSILE");
  draggable<GunChange_Drag>(ui, screen, looks::kGun, "GUN");
  draggable<Jump_Drag>(ui, screen, looks::kFlip, "DODGE");
  draggable<Run_Drag>(ui, screen, looks::kSpeedUp, "FASTER");
  draggable<Crouch_Drag>(ui, screen, looks::kSlowDown, "SLOWER");
  draggable<Zoom_Drag>(ui, screen, looks::kCamera, "CAMERA");
  screen.set_active(false);
  return layout;
}

}  // namespace sky
