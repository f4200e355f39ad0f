// "LevelSelection": a plain level picker reached from the menu's play button: the 24 levels by
// mode, open ones lead through the loading screen into the level.
#include "engine/ui/canvas.hpp"
#include "game/scene_flow/level_picker.hpp"
#include "game/scene_flow/open_scene_manager.hpp"
#include "game/shared/scene_names.hpp"
#include "game/scenes/scene_builders.hpp"
#include "game/scenes/ui_builder.hpp"

namespace sky {

void build_level_selection_scene(World& w) {
  w.render_settings().clear_r = 0.05f, w.render_settings().clear_g = 0.09f, w.render_settings().clear_b = 0.16f;
  UiBuilder ui(w);
  auto& canvas = w.create_object("LevelSelectionCanvas");
  canvas.add<Canvas>().keyboard_navigation = true;
  canvas.add<UiRect>().stretch = true;
  auto& picker = canvas.add<LevelPicker>();
  auto& opener = canvas.add<OpenSceneManager>();
  ui.label("Title", &canvas, {0.5f, 0}, {0, 70}, {900, 90}, "CHOOSE A LEVEL", 60).bold = true;
  Button& back = ui.button("Back", &canvas, {0, 0}, {110, 70}, {160, 70}, "BACK", nullptr, "");
  back.add_listener([&opener] { opener.OpenScene(scene_names::kSelectHelicopter); });
  GameObject& coin_panel = ui.node("Coins", &canvas, {1, 0}, {-150, 70}, {240, 60});
  coin_panel.add<Image>().color = kPanel;
  ui.image("CoinIcon", &coin_panel, {0, 0.5f}, {32, 0}, {40, 40}, "coin", kGold);
  picker.coins = &ui.label("CoinText", &coin_panel, {0.5f, 0.5f}, {20, 0}, {160, 50}, "0", 30, TextAlign::Right);
  static const char* kModes[] = {"PACIFIC WAR", "AIR COMBAT", "AVATAR FIGHT"};
  for (int mode = 0; mode < 3; ++mode) {
    const float y = 190 + mode * 170.0f;
    ui.label(std::string("Mode") + std::to_string(mode), &canvas, {0.5f, 0}, {0, y}, {900, 40}, kModes[mode], 30).bold = true;
    for (int i = 0; i < 8; ++i) {
      const int level = mode * 8 + i + 1;
      Button& b = ui.button("Level" + std::to_string(level), &canvas, {0.5f, 0}, {-455 + i * 130.0f, y + 80}, {110, 80},
                            std::to_string(i + 1), nullptr, "");
      b.add_listener([&picker, level] { picker.PlayLevel(level); });
      picker.levelButtons.push_back(&b);
    }
  }
}

}  // namespace sky
