#include "game/aircraft/layout/control_layout_screen.hpp"

#include "engine/core/world.hpp"
#include "game/aircraft/layout/control_layout_handlers.hpp"

namespace sky {

void ControlLayoutScreen::bind(Binder<ControlLayoutScreen>& b) {
  b.op("Open", &ControlLayoutScreen::Open);
  b.op("Close", &ControlLayoutScreen::Close);
  b.op("ResetLayout", &ControlLayoutScreen::ResetLayout);
  b.field("screen", &ControlLayoutScreen::screen);
  b.field("returnTo", &ControlLayoutScreen::returnTo);
  b.field("returnScene", &ControlLayoutScreen::returnScene);
}

void ControlLayoutScreen::Open() {
  if (GameObject* from = returnTo.get()) from->set_active(false);
  if (GameObject* s = screen.get()) s->set_active(true);
}

void ControlLayoutScreen::Close() {
  if (!returnScene.empty()) {
    world().scenes().load(returnScene);
    return;
  }
  if (GameObject* s = screen.get()) s->set_active(false);
  if (GameObject* from = returnTo.get()) from->set_active(true);
}

// Places are written at once, so every screen with the controls puts them back from the next
// frame on.
void ControlLayoutScreen::ResetLayout() { forget_control_layout(world().store()); }

}  // namespace sky
