// The settings' DISPLAY panel: one row per setting, its value between the buttons that change it.
#include "game/front_end/display_settings_panel.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/scenes/select_helicopter_parts.hpp"

namespace sky {
// Builds the settings rows from one local table, wiring each row's two buttons to the panel
// component and handing that component the label that shows the value.
void build_menu_display(MenuScene& m) {
  UiBuilder& ui = m.ui;
  auto [panel, box] = menu_settings_subpanel(m, "DisplayPanel", {820, 520}, "DISPLAY", *m.displayButton);
  auto& p = panel.add<DisplaySettingsPanel>();
  // Lambdas cannot capture a structured binding before C++20, so DONE captures this plain pointer
  // instead.
  GameObject* panel_obj = &panel;

  struct Setting {
    const char* name;
    const char* caption;
    Ref<Text> DisplaySettingsPanel::*text;
    std::function<void(int)> change;  // -1 the left button, +1 the right one
  };
  // MODE picks a state by direction, so pressing the same side twice asks for the same state;
  // VSYNC and FRAME RATE READOUT ignore direction, and either button toggles them.
  const Setting settings[] = {
      {"Mode", "MODE", &DisplaySettingsPanel::modeText, [&p](int d) { p.set_fullscreen(d > 0 ? 1 : 0); }},
      {"Size", "SIZE", &DisplaySettingsPanel::sizeText, [&p](int d) { p.step_size(d); }},
      {"Vsync", "VSYNC", &DisplaySettingsPanel::vsyncText, [&p](int) { p.toggle_vsync(); }},
      {"Cap", "FRAME CAP", &DisplaySettingsPanel::capText, [&p](int d) { p.step_frame_cap(d); }},
      {"Fps", "FRAME RATE READOUT", &DisplaySettingsPanel::fpsText, [&p](int) { p.toggle_fps_readout(); }},
  };
  // Five rows land at 120, 184, 248, 312 and 376, above DONE at 520 - 44 = 476.
  float y = 120;
  for (const Setting& s : settings) {
    const std::string name = std::string("Display") + s.name;
    ui.label(name + "Label", &box, {0, 0}, {190, y}, {300, 40}, s.caption, 24, TextAlign::Left);
    // The listeners outlive the local table, so each keeps its own copy of the function.
    auto change = s.change;
    ui.button(name + "Less", &box, {0, 0}, {400, y}, {56, 48}, "<", nullptr, "", kSettingsButton).add_listener([change] { change(-1); });
    Text& value = ui.label(name + "Value", &box, {0, 0}, {580, y}, {280, 40}, "", 24);
    value.bold = true;
    p.*(s.text) = &value;
    ui.button(name + "More", &box, {0, 0}, {760, y}, {56, 48}, ">", nullptr, "", kSettingsButton).add_listener([change] { change(1); });
    y += 64;
  }
  Button& done = ui.button("DisplayDone", &box, {0.5f, 1}, {0, -44}, {220, 58}, "DONE", nullptr, "", kGreen);
  done.add_listener([panel_obj] { panel_obj->set_active(false); });
}

}  // namespace sky
