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
  auto [panel, box] = menu_settings_subpanel(m, "ControlsPanel", {1240, 690}, "CONTROLS", *m.controlsButton);
  auto& p = panel.add<ControlsSettingsPanel>();
  GameObject* panel_obj = &panel;

  const auto& actions = ControlsSettingsPanel::actions();
  const size_t per_column = (actions.size() + 1) / 2;
  for (int c = 0; c < 2; ++c) {
    const float base = 40 + c * 590.0f;
    ui.label("ControlsHeadKeys" + std::to_string(c), &box, {0, 0}, {base + 325, 96}, {190, 28}, "KEYBOARD", 20).color = kGold;
    ui.label("ControlsHeadPad" + std::to_string(c), &box, {0, 0}, {base + 505, 96}, {150, 28}, "GAMEPAD", 20).color = kGold;
  }
  for (size_t i = 0; i < actions.size(); ++i) {
    const float base = 40 + static_cast<float>(i / per_column) * 590.0f;
    const float y = 132 + static_cast<float>(i % per_column) * 40.0f;
    const std::string action = actions[i].name;
    ui.label("ControlsName_" + action, &box, {0, 0}, {base + 110, y}, {220, 34}, actions[i].label, 22, TextAlign::Left);
    ControlsSettingsPanel::Row row;
    row.action = action;
    row.keys = &caption_button(m, box, "ControlsKey_" + action, {base + 325, y}, {190, 34}, [&p, action] { p.listen_key(action); });
    row.pad = &caption_button(m, box, "ControlsPad_" + action, {base + 505, y}, {150, 34}, [&p, action] { p.listen_pad(action); });
    p.rows.push_back(row);
  }

  Text& status = ui.label("ControlsStatus", &box, {0.5f, 0}, {0, 584}, {1100, 32}, "", 22);
  status.color = {1, 1, 1, 0.85f};
  p.status = &status;
  p.invertText = &caption_button(m, box, "ControlsInvert", {200, 640}, {280, 46}, [&p] { p.toggle_invert(); }, 22);
  caption_button(m, box, "ControlsDeadZoneDown", {385, 640}, {50, 46}, [&p] { p.dead_zone_step(-1); }, 26).text = "-";
  p.deadZoneText = &ui.label("ControlsDeadZone", &box, {0, 0}, {510, 640}, {190, 40}, "", 22);
  caption_button(m, box, "ControlsDeadZoneUp", {635, 640}, {50, 46}, [&p] { p.dead_zone_step(1); }, 26).text = "+";
  caption_button(m, box, "ControlsReset", {830, 640}, {260, 46}, [&p] { p.reset_defaults(); }, 22).text = "RESET TO DEFAULTS";
  Button& done = ui.button("ControlsDone", &box, {0, 0}, {1080, 640}, {180, 46}, "DONE", nullptr, "", kGreen);
  done.add_listener([panel_obj] { panel_obj->set_active(false); });
}

}  // namespace sky
