// "SelectHelicopter": the menu. A 3D hangar stand under two cameras (the home view and the
// hangar view), one canvas holding every panel (the full-screen panel shown last in front,
// dialogs over it in hierarchy order), and the menu's behaviours wired to its buttons by name.
#include <utility>

#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/key_shortcut.hpp"
#include "engine/ui/ui_panel.hpp"
#include "game/aircraft/aircraft_factory.hpp"
#include "game/content/game_content.hpp"
#include "game/content/meshes/game_mesh.hpp"
#include "game/front_end/audio_manager.hpp"
#include "game/front_end/menu_camera_fit.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/player_data/mytextt.hpp"
#include "game/rewards/reward_manager.hpp"
#include "game/scenes/scene_builders.hpp"
#include "game/scenes/select_helicopter_parts.hpp"
#include "game/scenes/toast_builder.hpp"
#include "game/services/web_links.hpp"

namespace sky {
namespace {

// The three links are settings (assets/menu_links.json).
void load_links(MainMenuUI& menu) {
  const WebLinks links = WebLinks::load();
  menu.rateUsLink = links.store_page;
  menu.moreFunLink = links.maker_page;
  menu.privacyLink = links.privacy_policy;
}

void build_stage(MenuScene& m) {
  World& w = m.w;
  w.render_settings().clear_r = 0.05f, w.render_settings().clear_g = 0.09f, w.render_settings().clear_b = 0.16f;
  auto& stage = w.create_object("HangarStand");
  auto& pad = w.create_object("StandPad", &stage);
  pad.add<MeshRenderer>(mesh(GameMesh::Helipad));
  pad.transform().set_local_scale({1.6f, 1, 1.6f});
  m.stage = &stage;

  // Home view: from low and to the side, the aircraft framed on the right of the title.
  auto& main_cam = w.create_object("MainCamera");
  main_cam.set_tag("MainCamera");
  main_cam.add<Camera>().depth = 1;
  main_cam.add<MenuCameraFit>();
  main_cam.transform().set_position({-9, 3.2f, -13});
  main_cam.transform().look_at({-3.4f, 1.2f, 0});
  m.menu.mainCam = &main_cam;
  // Hangar view: close and level, the aircraft in the middle above the buy bar.
  auto& jet_cam = w.create_object("JetCamera");
  jet_cam.add<Camera>().depth = 2;
  jet_cam.add<MenuCameraFit>();
  jet_cam.transform().set_position({0, 3.6f, -13.5f});
  jet_cam.transform().look_at({0, 0.6f, 0});
  m.menu.jetCam = &jet_cam;
}

}  // namespace

GameObject& menu_coin_pill(MenuScene& m, GameObject& parent, const std::string& name) {
  GameObject& pill = m.ui.node(name, &parent, {1, 0}, {-160, 52}, {250, 60});
  pill.add<Image>().color = kPanel;
  m.ui.image(name + "Icon", &pill, {0, 0.5f}, {34, 0}, {40, 40}, "coin", kGold);
  Text& t = m.ui.label(name + "Text", &pill, {0.5f, 0.5f}, {6, 0}, {130, 50}, "0", 30, TextAlign::Right);
  t.bold = true;
  t.game_object().add<mytextt>();
  Button& plus = m.ui.button(name + "More", &pill, {1, 0.5f}, {-26, 0}, {40, 40}, "+", &m.menu, "freecoinBtn", kGreen);
  (void)plus;
  return pill;
}

Button& menu_icon_button(MenuScene& m, GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                         const std::string& sprite, float size) {
  Button& b = m.ui.button(name, &parent, anchor, pos, {size, size}, "", nullptr, "", kButton);
  m.ui.image(name + "Icon", &b.game_object(), {0.5f, 0.5f}, {0, 0}, {size * 0.6f, size * 0.6f}, sprite).raycast_target = false;
  return b;
}

GameObject& menu_modal(MenuScene& m, GameObject& panel, glm::vec2 size, const std::string& title) {
  panel.add<Image>().color = kDim;  // blocks the panels underneath
  GameObject& box = m.ui.node(panel.name() + "Box", &panel, {0.5f, 0.5f}, {0, 0}, size);
  box.add<Image>().color = {0.06f, 0.1f, 0.17f, 0.97f};
  m.ui.image(panel.name() + "Band", &box, {0.5f, 0}, {0, 6}, {size.x - 80, 5}, "", kGold);
  if (!title.empty())
    m.ui.label(panel.name() + "Title", &box, {0.5f, 0}, {0, 48}, {size.x - 160, 56}, title, 40).bold = true;
  return box;
}

MenuSubpanel menu_settings_subpanel(MenuScene& m, const std::string& name, glm::vec2 size, const std::string& title,
                                    Button& opener) {
  GameObject& panel = m.ui.fill(name, &m.canvas);
  GameObject& box = menu_modal(m, panel, size, title);
  m.menu.popups.push_back(&panel);
  GameObject* p = &panel;
  menu_icon_button(m, box, name + "Close", {1, 0}, {-44, 44}, "cross", 56).add_listener([p] { p->set_active(false); });
  opener.add_listener([p] { p->set_active(true); });
  panel.set_active(false);
  return {panel, box};
}

void build_select_helicopter_scene(World& w) {
  UiBuilder ui(w);
  auto& canvas = w.create_object("MenuCanvas");
  canvas.add<Canvas>().keyboard_navigation = true;
  canvas.add<UiRect>().stretch = true;
  auto& menu = canvas.add<MainMenuUI>();
  auto& rewards = canvas.add<RewardManager>();
  load_links(menu);
  menu.srcBtnClick = &canvas.add<AudioSource>("click");

  MenuScene m{w, ui, canvas, menu, rewards};
  build_stage(m);
  // Stacking order, bottom to top.
  build_menu_hangar(m);
  build_menu_home(m);
  build_menu_modes(m);
  build_menu_levels(m);
  build_menu_dialogs(m);
  build_menu_controls(m);
  build_menu_display(m);
  build_menu_profiles(m);
  add_menu_scene_extras(m);
  build_menu_loading_cover(m);
  build_toast(ui, w);
  // The full-screen panels stack in the order they are shown: the one shown last covers the
  // others and takes the keys, and home and the hangar bring their own camera.
  const std::pair<GameObject*, GameObject*> panels[] = {{menu.MainMenuPanel.get(), menu.mainCam.get()},
                                                        {menu.HeliSelection.get(), menu.jetCam.get()},
                                                        {menu.modeselection.get(), nullptr},
                                                        {menu.challangeMode.get(), nullptr},
                                                        {menu.Levelselection.get(), nullptr}};
  for (auto [panel, view] : panels)
    if (panel) panel->add<UiPanel>().view = view;

  // Esc (and the gamepad's B) goes back one panel; on home it asks whether to quit.
  Button& back = ui.button("BackKey", &canvas, {0, 0}, {0, 0}, {0, 0}, "", &menu, "back_one_panel", glm::vec4(0));
  back.focusable = false;
  back.game_object().add<KeyShortcut>("back");
}

}  // namespace sky
