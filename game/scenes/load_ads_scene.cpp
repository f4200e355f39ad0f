// "LoadAds": the advert start-up scene, a quiet title card while the opening advert loads.
#include "engine/ui/canvas.hpp"
#include "game/scenes/busy_arc.hpp"
#include "game/scenes/scene_builders.hpp"
#include "game/scenes/ui_builder.hpp"
#include "game/services/adsinitilizing.hpp"

namespace sky {

void build_load_ads_scene(World& w) {
  w.render_settings().clear_r = 0.02f, w.render_settings().clear_g = 0.03f, w.render_settings().clear_b = 0.06f;
  UiBuilder ui(w);
  auto& canvas = w.create_object("LoadAdsCanvas");
  canvas.add<Canvas>();
  canvas.add<UiRect>().stretch = true;
  ui.label("Title", &canvas, {0.5f, 0.42f}, {0, 0}, {900, 110}, "SKYREND", 96).bold = true;
  ui.label("Status", &canvas, {0.5f, 0.6f}, {0, 0}, {900, 40}, "Getting ready...", 28).color = {1, 1, 1, 0.7f};
  add_busy_arc(ui, canvas);
  canvas.add<Adsinitilizing>();
}

}  // namespace sky
