// The settings' DISPLAY panel: one row per setting, its value between the buttons that change it.
#include "game/front_end/display_settings_panel.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/scenes/select_helicopter_parts.hpp"

namespace sky {
namespace {
const glm::vec4 kRowButton{0.1f, 0.2f, 0.36f, 0.92f};
}  // namespace

void build_menu_display(MenuScene& m) {
  UiBuilder& ui = m.ui;
  GameObject& panel = ui.fill("DisplayPanel", &m.canvas);
  GameObject& box = menu_modal(m, panel, {820, 520}, "DISPLAY");
  auto& p = panel.add<DisplaySettingsPanel>();
  m.menu.popups.push_back(&panel);
  GameObject* panel_obj = &panel;
  menu_icon_button(m, box, "DisplayClose", {1, 0}, {-44, 44}, "cross", 56).add_listener([panel_obj] { panel_obj->set_active(false); });

  struct Setting {
    const char* name;
    const char* caption;
    Ref<Text> DisplaySettingsPanel::*text;
    std::function<void(int)> change;  // -1 the left button, +1 the right one
  };
  const Setting settings[] = {
      {"Mode", "MODE", &DisplaySettingsPanel::modeText, [&p](int d) { p.set_fullscreen(d > 0 ? 1 : 0); }},
      {"Size", "SIZE", &DisplaySettingsPanel::sizeText, [&p](int d) { p.step_size(d); }},
      {"Vsync", "VSYNC", &DisplaySettingsPanel::vsyncText, [&p](int) { p.toggle_vsync(); }},
      {"Cap", "FRAME CAP", &DisplaySettingsPanel::capText, [&p](int d) { p.step_frame_cap(d); }},
      {"Fps", "FRAME RATE READOUT", &DisplaySettingsPanel::fpsText, [&p](int) { p.toggle_fps_readout(); }},
  };
  float y = 120;
  for (const Setting& s : settings) {
    const std::string name = std::string("Display") + s.name;
    ui.label(name + "Label", &box, {0, 0}, {190, y}, {300, 40}, s.caption, 24, TextAlign::Left);
    auto change = s.change;
    ui.button(name + "Less", &box, {0, 0}, {400, y}, {56, 48}, "<", nullptr, "", kRowButton).add_listener([change] { change(-1); });
    Text& value = ui.label(name + "Value", &box, {0, 0}, {580, y}, {280, 40}, "", 24);
    value.bold = true;
    p.*(s.text) = &value;
    ui.button(name + "More", &box, {0, 0}, {760, y}, {56, 48}, ">", nullptr, "", kRowButton).add_listener([change] { change(1); });
    y += 64;
  }
  Button& done = ui.button("DisplayDone", &box, {0.5f, 1}, {0, -44}, {220, 58}, "DONE", nullptr, "", kGreen);
  done.add_listener([panel_obj] { panel_obj->set_active(false); });
  panel.set_active(false);

  m.displayButton->add_listener([panel_obj] { panel_obj->set_active(true); });
}

}  // namespace sky
