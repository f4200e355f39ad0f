#include "game/level_play/textscript.hpp"

namespace sky {

void textscript::bind(Binder<textscript>& b) {
  b.field("txtimage", &textscript::txtimage);
  b.field("parent", &textscript::parent);
  b.field("timew8", &textscript::timew8);
}

// Hiding the object stops the wait, so every showing gets its full time.
void textscript::on_enable() { start_routine(hideLater()); }

Routine textscript::hideLater() {
  co_await WaitSeconds(timew8);
  if (GameObject* o = txtimage.get()) o->set_active(false);
  if (GameObject* o = parent.get()) o->set_active(false);
}

}  // namespace sky
