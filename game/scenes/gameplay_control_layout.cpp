#include "game/scenes/gameplay_control_layout.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "game/aircraft/layout/control_layout_handlers.hpp"
#include "game/aircraft/layout/control_layout_screen.hpp"
#include "game/scenes/skyrend_gameplay_hud.hpp"
#include "game/scenes/ui_builder.hpp"

namespace sky {
namespace {

template <class Drop>
void drop_on(GameObject* control) {
  if (control) control->add<Drop>().control = control;
}

// A copy of a gameplay control, same look and same starting place, that the player drags; its
// drag handler sits on it, so the copy is the control whose place is stored.
template <class Drag>
void editable_copy(UiBuilder& ui, GameObject& layer, GameObject* control, const std::string& caption) {
  if (!control) return;
  const UiRect* from = control->get<UiRect>();
  if (!from) return;
  GameObject& copy = ui.node(control->name() + "Layout", &layer, from->anchor, from->position, from->size, from->pivot);
  Image& look = copy.add<Image>();
  if (const Image* img = control->get<Image>()) {
    look.sprite = img->sprite;
    look.color = img->color;
    look.color.a = 1;
    look.rotation_degrees = img->rotation_degrees;
  }
  // Whatever the control shows on top of its face (the stick's knob).
  for (GameObject* child : control->children()) {
    const Image* img = child->get<Image>();
    const UiRect* r = child->get<UiRect>();
    if (!img || !r || !img->enabled() || !child->active_self() || img->sprite.empty()) continue;
    if (child->name().find("Highlight") != std::string::npos) continue;
    Image& part = ui.image(child->name() + "Layout", &copy, r->anchor, r->position, r->size, img->sprite, img->color);
    part.raycast_target = false;
  }
  Text& label = ui.label(control->name() + "Caption", &copy, {0.5f, 1}, {0, 10}, {200, 20}, caption, 16);
  label.bold = true;
  label.color = kGold;
  copy.add<Drag>().control = &copy;
}

}  // namespace

void add_control_drop_handlers(const GameplayControls& c) {
  drop_on<Fire_Drop>(c.missile);
  drop_on<Zoom_Drop>(c.camera);
  drop_on<GunChange_Drop>(c.gun);
  drop_on<Jump_Drop>(c.flip);
  drop_on<Movement_Drop>(c.stick);
  drop_on<Run_Drop>(c.speedUp);
  drop_on<Crouch_Drop>(c.slowDown);
}

ControlLayoutScreen& build_control_layout_screen(UiBuilder& ui, GameObject& canvas, GameObject& from,
                                                 const GameplayControls& c) {
  Image& dim = ui.panel("ControlLayout", &canvas, {0.02f, 0.05f, 0.1f, 0.55f});
  GameObject& screen = dim.game_object();
  auto& layout = screen.add<ControlLayoutScreen>();
  layout.screen = &screen;
  layout.returnTo = &from;

  ui.label("ControlLayoutTitle", &screen, {0.5f, 0}, {0, 200}, {760, 50}, "DRAG THE CONTROLS WHERE YOU WANT THEM", 32).bold =
      true;
  ui.button("ControlLayoutReset", &screen, {0.5f, 0}, {-130, 280}, {220, 64}, "RESET", &layout, "ResetLayout");
  ui.button("ControlLayoutDone", &screen, {0.5f, 0}, {130, 280}, {220, 64}, "DONE", &layout, "Close", kGreen);

  editable_copy<Movement_Drag>(ui, screen, c.stick, "STICK");
  editable_copy<Fire_Drag>(ui, screen, c.missile, "MISSILE");
  editable_copy<GunChange_Drag>(ui, screen, c.gun, "GUN");
  editable_copy<Jump_Drag>(ui, screen, c.flip, "DODGE");
  editable_copy<Run_Drag>(ui, screen, c.speedUp, "FASTER");
  editable_copy<Crouch_Drag>(ui, screen, c.slowDown, "SLOWER");
  editable_copy<Zoom_Drag>(ui, screen, c.camera, "CAMERA");
  screen.set_active(false);
  return layout;
}

}  // namespace sky
