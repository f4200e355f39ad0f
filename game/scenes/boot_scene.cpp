// "Boot": the scene the game opens on. The game's name on a dark sky while the boot waits, then
// the advert start-up scene.
#include "engine/ui/canvas.hpp"
#include "game/scene_flow/load_level.hpp"
#include "game/scenes/busy_arc.hpp"
#include "game/scenes/scene_builders.hpp"
#include "game/scenes/ui_builder.hpp"

namespace sky {

void build_boot_scene(World& w) {
  w.render_settings().clear_r = 0.02f, w.render_settings().clear_g = 0.03f, w.render_settings().clear_b = 0.06f;
  UiBuilder ui(w);
  auto& canvas = w.create_object("BootCanvas");
  canvas.add<Canvas>();
  canvas.add<UiRect>().stretch = true;
  ui.image("Glow", &canvas, {0.5f, 0.42f}, {0, 0}, {520, 520}, "soft_circle", {0.25f, 0.45f, 0.9f, 0.35f});
  ui.image("Emblem", &canvas, {0.5f, 0.42f}, {0, 0}, {220, 220}, "jet_icon", kWhite);
  ui.label("Title", &canvas, {0.5f, 0.68f}, {0, 0}, {900, 110}, "SKYREND", 96).bold = true;
  add_busy_arc(ui, canvas);
  canvas.add<LoadLevel>();
}

}  // namespace sky
