#pragma once
// The menu scene "SelectHelicopter" is built in parts, one per group of panels; they share the
// menu controller, the canvas and the slots other parts of the game fill in.
#include <array>
#include <string>

#include "game/scenes/ui_builder.hpp"

namespace sky {

class MainMenuUI;
class RewardManager;

// Lives only while the builder runs: button listeners capture the pieces, never the MenuScene.
struct MenuScene {
  World& w;
  UiBuilder& ui;
  GameObject& canvas;
  MainMenuUI& menu;
  RewardManager& rewards;  // the dispatcher every watch-a-video offer of the menu pays through
  GameObject* stage = nullptr;  // the 3D hangar stand the aircraft models stand on

  // Filled by the panels, used by the later parts and the extras below.
  Button* profileHeaderButton = nullptr;  // home header: opens the profile-creation panel
  Button* pilotIdButton = nullptr;        // home: opens the second profile panel
  class mainmenu* header = nullptr;
  Button* dailyRewardButton = nullptr;
  Button* spinButton = nullptr;
  Button* lotteryButton = nullptr;
  Button* coinShopButton = nullptr;
  GameObject* rewardPanels = nullptr;  // reward panels go here, drawn over home
  GameObject* music = nullptr;         // the menu's music
  std::array<Button*, 3> qualityButtons{};  // low, medium, high
  Button* controlsLayoutButton = nullptr;
  Button* controlsButton = nullptr;  // settings: opens the CONTROLS panel
  Button* displayButton = nullptr;   // settings: opens the DISPLAY panel
};

// A coin balance pill kept current by the coin display; returns its root.
GameObject& menu_coin_pill(MenuScene& m, GameObject& parent, const std::string& name);
// A round icon button in a corner (back, settings, close).
Button& menu_icon_button(MenuScene& m, GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                         const std::string& sprite, float size = 72);
// A dimmed full-screen cover with a centred box of `size`; returns the box.
GameObject& menu_modal(MenuScene& m, GameObject& panel, glm::vec2 size, const std::string& title);

// A panel over the settings: a modal box with a close cross, opened by `opener`, closed by Esc
// too (one of the menu's popups); built hidden.
struct MenuSubpanel {
  GameObject& panel;
  GameObject& box;
};
MenuSubpanel menu_settings_subpanel(MenuScene& m, const std::string& name, glm::vec2 size, const std::string& title,
                                    Button& opener);
// The face of the settings' secondary buttons.
inline const glm::vec4 kSettingsButton{0.1f, 0.2f, 0.36f, 0.92f};

void build_menu_home(MenuScene& m);
void build_menu_hangar(MenuScene& m);
void build_menu_modes(MenuScene& m);
void build_menu_levels(MenuScene& m);
void build_menu_dialogs(MenuScene& m);  // settings, exit, free coins
void build_menu_loading_cover(MenuScene& m);  // over everything
// The settings' CONTROLS and DISPLAY panels, over the settings panel, opened by its buttons.
void build_menu_controls(MenuScene& m);
void build_menu_display(MenuScene& m);
void build_menu_profiles(MenuScene& m);
// Makes `button` a watch-a-video offer of reward kind `kind`: a press sets the kind on the
// dispatcher and asks for a rewarded advert; while `listener` (the object shown with the offer)
// is active, an advert watched to its end pays through the dispatcher.
void menu_advert_offer(MenuScene& m, Button& button, GameObject& listener, int kind);
// Where the scene flow, rewards, graphics and tutorial parts add what they own to the menu.
void add_menu_scene_extras(MenuScene& m);
// The daily calendar, the prize wheel, the lottery and the coin shop, under `rewardPanels`.
void build_menu_reward_panels(MenuScene& m);

}  // namespace sky
