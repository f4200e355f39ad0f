// The settings' CONTROLS panel: two columns of actions, each with a key button and a gamepad
// button that listen for the next press; invert pitch, the dead zone and reset along the bottom.
#include "game/front_end/controls_settings_panel.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/scenes/select_helicopter_parts.hpp"

namespace sky {
namespace {

// A button whose caption the panel rewrites; returns the caption.
Text& caption_button(MenuScene& m, GameObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                     std::function<void()> on_click, float font = 20) {
  Button& b = m.ui.button(name, &parent, {0, 0}, pos, size, "", nullptr, "", kSettingsButton);
  b.add_listener(std::move(on_click));
  Text& t = m.ui.label(name + "Label", &b.game_object(), {0.5f, 0.5f}, {0, 0}, size - glm::vec2(8, 0), "", font);
  t.bold = true;
  return t;
}
}  // namespace

void build_menu_controls(MenuScene& m) {
  UiBuilder& ui = m.ui;
  // Sized to fit the smallest canvas the menu meets (a 4:3 window is 1108 wide, a very wide one
  // 536 high): three columns of actions.
  auto [panel, box] = menu_settings_subpanel(m, "ControlsPanel", {1090, 520}, "CONTROLS", *m.controlsButton);
  auto& p = panel.add<ControlsSettingsPanel>();
  GameObject* panel_obj = &panel;

  const auto& actions = ControlsSettingsPanel::actions();
  constexpr int kColumns = 3;
  const size_t per_column = (actions.size() + kColumns - 1) / kColumns;
  auto column_x = [](size_t c) { return 22 + static_cast<float>(c) * 356.0f; };
  for (int c = 0; c < kColumns; ++c) {
    ui.label("ControlsHeadKeys" + std::to_string(c), &box, {0, 0}, {column_x(c) + 195, 94}, {130, 24}, "KEYBOARD", 16).color = kGold;
    ui.label("ControlsHeadPad" + std::to_string(c), &box, {0, 0}, {column_x(c) + 306, 94}, {88, 24}, "GAMEPAD", 16).color = kGold;
  }
  for (size_t i = 0; i < actions.size(); ++i) {
    const float x = column_x(i / per_column);
    const float y = 126 + static_cast<float>(i % per_column) * 36.0f;
    const std::string action = actions[i].name;
    ui.label("ControlsName_" + action, &box, {0, 0}, {x + 62, y}, {124, 30}, actions[i].label, 17, TextAlign::Left);
    ControlsSettingsPanel::Row row;
    row.action = action;
    row.keys = &caption_button(m, box, "ControlsKey_" + action, {x + 195, y}, {130, 30}, [&p, action] { p.listen_key(action); }, 16);
    row.pad = &caption_button(m, box, "ControlsPad_" + action, {x + 306, y}, {88, 30}, [&p, action] { p.listen_pad(action); }, 16);
    p.rows.push_back(row);
  }

  Text& status = ui.label("ControlsStatus", &box, {0.5f, 0}, {0, 420}, {1030, 30}, "", 20);
  status.color = {1, 1, 1, 0.85f};
  p.status = &status;
  p.invertText = &caption_button(m, box, "ControlsInvert", {150, 472}, {240, 42}, [&p] { p.toggle_invert(); }, 20);
  caption_button(m, box, "ControlsDeadZoneDown", {306, 472}, {44, 42}, [&p] { p.dead_zone_step(-1); }, 24).text = "-";
  p.deadZoneText = &ui.label("ControlsDeadZone", &box, {0, 0}, {411, 472}, {150, 36}, "", 20);
  caption_button(m, box, "ControlsDeadZoneUp", {516, 472}, {44, 42}, [&p] { p.dead_zone_step(1); }, 24).text = "+";
  caption_button(m, box, "ControlsReset", {720, 472}, {250, 42}, [&p] { p.reset_defaults(); }, 20).text = "RESET TO DEFAULTS";
  Button& done = ui.button("ControlsDone", &box, {0, 0}, {960, 472}, {170, 42}, "DONE", nullptr, "", kGreen);
  done.add_listener([panel_obj] { panel_obj->set_active(false); });
}

}  // namespace sky
