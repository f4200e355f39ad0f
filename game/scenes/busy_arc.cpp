#include "game/scenes/busy_arc.hpp"

#include "game/front_end/menu_spinner.hpp"
#include "game/scenes/ui_builder.hpp"

namespace sky {

void add_busy_arc(UiBuilder& ui, GameObject& canvas) {
  // Three quarters of a ring: a whole one would not be seen to turn.
  Image& arc = ui.image("BusyArc", &canvas, {0.5f, 0.86f}, {0, 0}, {56, 56}, "ring", {1, 1, 1, 0.6f});
  arc.fill_method = FillMethod::Radial360;
  arc.fill_amount = 0.75f;
  arc.raycast_target = false;
  auto& spin = arc.game_object().add<MenuSpinner>();
  spin.image = &arc;
}

}  // namespace sky
