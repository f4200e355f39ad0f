// The home screen: the profile header, the coin balance, the game's name, the play button, the
// reward buttons (their panels come with the rewards) and the settings, pilot and exit buttons.
#include "engine/ui/canvas.hpp"
#include "engine/ui/focus_start.hpp"
#include "game/front_end/fit_text_to_width.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/mainmenu.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/scenes/select_helicopter_parts.hpp"

namespace sky {

void build_menu_home(MenuScene& m) {
  UiBuilder& ui = m.ui;
  MainMenuUI& menu = m.menu;
  GameObject& home = ui.fill("MainMenuPanel", &m.canvas);
  menu.MainMenuPanel = &home;
  // A soft shade on the left keeps the title readable over the 3D view.
  ui.image("HomeShade", &home, {0, 0.5f}, {150, 0}, {1300, 1300}, "soft_circle", {0.02f, 0.04f, 0.08f, 0.75f}).raycast_target = false;

  // Profile header: character, name, flag and rank; pressing it edits the profile.
  Button& header = ui.button("ProfileHeader", &home, {0, 0}, {200, 60}, {360, 92}, "", nullptr, "", kPanel);
  m.profileHeaderButton = &header;
  GameObject& h = header.game_object();
  ui.image("HeaderPortraitBack", &h, {0, 0.5f}, {48, 0}, {76, 76}, "circle", {0.15f, 0.35f, 0.6f, 1}).raycast_target = false;
  Image& portrait = ui.image("HeaderPortrait", &h, {0, 0.5f}, {48, 0}, {50, 50}, "helicopter_icon");
  portrait.raycast_target = false;
  Text& name = ui.label("HeaderName", &h, {0, 0.5f}, {200, -14}, {200, 36}, "", 28, TextAlign::Left);
  name.bold = true;
  name.game_object().add<FitTextToWidth>();
  ui.label("HeaderRank", &h, {0, 0.5f}, {200, 20}, {200, 28}, "RANK 01", 20, TextAlign::Left).color = kGold;
  Image& flag = ui.image("HeaderFlag", &h, {1, 0.5f}, {-34, 0}, {40, 40}, "star");
  flag.raycast_target = false;
  auto& header_logic = home.add<mainmenu>();
  header_logic.CharctImg = &portrait;
  header_logic.nameText = &name;
  header_logic.flagimage = &flag;
  m.header = &header_logic;

  menu_coin_pill(m, home, "HomeCoins");

  Text& title = ui.label("Title", &home, {0, 0.5f}, {310, -112}, {560, 84}, "SKYREND", 92);
  title.bold = true;
  ui.label("Subtitle", &home, {0, 0.5f}, {310, -52}, {560, 36}, "ARCADE AIR COMBAT", 28).color = kGold;

  Button& play = ui.button("PlayButton", &home, {0, 0.5f}, {310, 24}, {340, 88}, "PLAY", &menu, "PLayMode", kGreen);
  home.add<FocusStart>(std::vector<Ref<GameObject>>{&play.game_object()});
  ui.image("PlayIcon", &play.game_object(), {0, 0.5f}, {44, 0}, {44, 44}, "play").raycast_target = false;
  ui.label("PlayHint", &home, {0, 0.5f}, {310, 82}, {560, 28}, "Choose your aircraft, mode and level", 22).color = {1, 1, 1, 0.7f};
  // Straight to a plain list of every level (the "LevelSelection" scene).
  ui.button("QuickLevelsButton", &home, {0, 0.5f}, {310, 132}, {260, 52}, "ALL LEVELS", &menu, "btn_Play",
            {0.2f, 0.25f, 0.35f, 0.95f});

  // Reward buttons down the right edge; their panels are added to `rewardPanels`.
  struct Reward {
    const char* name;
    const char* caption;
    const char* sprite;
    Button** slot;
  };
  const Reward rewards[] = {{"DailyRewardButton", "DAILY", "gift", &m.dailyRewardButton},
                            {"SpinButton", "SPIN", "star", &m.spinButton},
                            {"LotteryButton", "LOTTERY", "diamond", &m.lotteryButton},
                            {"CoinShopButton", "SHOP", "coin", &m.coinShopButton}};
  for (int i = 0; i < 4; ++i) {
    Button& b = ui.button(rewards[i].name, &home, {1, 0.5f}, {-80, -135 + i * 82.0f}, {124, 72}, "", nullptr, "",
                          {0.1f, 0.2f, 0.36f, 0.92f});
    ui.image(std::string(rewards[i].name) + "Icon", &b.game_object(), {0.5f, 0}, {0, 26}, {34, 34}, rewards[i].sprite, kGold)
        .raycast_target = false;
    ui.label(std::string(rewards[i].name) + "Label", &b.game_object(), {0.5f, 1}, {0, -16}, {120, 26}, rewards[i].caption, 19)
        .bold = true;
    *rewards[i].slot = &b;
  }
  m.spinButton->add_call(&menu, "analytics_event_spin");
  m.lotteryButton->add_call(&menu, "analytics_event_Lottery");
  // The free-spin hint stays until the player closes it once.
  GameObject& hint = ui.node("SpinTut", &home, {1, 0.5f}, {-250, -53}, {200, 56});
  hint.add<Image>().color = {1.0f, 0.82f, 0.2f, 0.95f};
  ui.label("SpinTutText", &hint, {0.5f, 0.5f}, {-14, 0}, {150, 56}, "FREE SPIN!", 22).color = {0.1f, 0.1f, 0.1f, 1};
  Button& close = ui.button("SpinTutClose", &hint, {1, 0.5f}, {-22, 0}, {30, 30}, "x", &menu, "closeSpin", {0.1f, 0.1f, 0.1f, 0.8f});
  (void)close;
  menu.spinTut = &hint;
  hint.set_active(keys::tutDoneSpin.get(m.w.store()) != 1);

  Button& settings = menu_icon_button(m, home, "SettingsButton", {0, 1}, {60, -60}, "gear");
  settings.add_call(&menu, "SettingOn");
  Button& pilot = ui.button("PilotIdButton", &home, {0, 1}, {190, -60}, {160, 72}, "PILOT ID", nullptr, "", kButton);
  m.pilotIdButton = &pilot;
  Button& exit = menu_icon_button(m, home, "ExitButton", {1, 1}, {-60, -60}, "cross");
  exit.add_call(&menu, "ExitPanelOn");
  home.set_active(false);  // the menu's start decides between home and the level list
}

}  // namespace sky
