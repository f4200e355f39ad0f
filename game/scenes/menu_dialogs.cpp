// The panels over home: settings (sound, music and sensitivity sliders that act at once, the
// picture quality, the controls layout, the links, save; closing with a volume not saved asks
// whether to keep it), the exit confirmation, the free-coins offer and the loading cover of the
// timed panel changes.
#include "engine/audio/audio_source.hpp"
#include "engine/ui/focus_start.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/slider.hpp"
#include "game/front_end/audio_manager.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/menu_spinner.hpp"
#include "game/front_end/unsaved_settings_prompt.hpp"
#include "game/rewards/reward_manager.hpp"
#include "game/scenes/select_helicopter_parts.hpp"

namespace sky {
namespace {

// One caption and slider pair, with y measured from the top of the box. The slider keeps its
// default range unless the caller changes it, as the steering row does.
Slider& setting_row(MenuScene& m, GameObject& box, const std::string& name, const char* caption, float y) {
  m.ui.label(name + "Label", &box, {0, 0}, {160, y}, {220, 40}, caption, 26, TextAlign::Left);
  GameObject& o = m.ui.node(name, &box, {0, 0}, {500, y}, {380, 36});
  return o.add<Slider>();
}

void build_settings(MenuScene& m) {
  UiBuilder& ui = m.ui;
  MainMenuUI& menu = m.menu;
  GameObject& panel = ui.fill("settingPanel", &m.canvas);
  menu.settingPanel = &panel;
  GameObject& box = menu_modal(m, panel, {780, 520}, "SETTINGS");
  // The volumes and sensitivity act while the slider moves; save keeps the volumes.
  auto& audio = m.canvas.add<AudioManager>();
  auto& guard = panel.add<UnsavedSettingsPrompt>();
  guard.audio = &audio;
  menu_icon_button(m, box, "SettingsClose", {1, 0}, {-44, 44}, "cross", 56).add_call(&guard, "close_settings");

  audio.audioSource = &m.canvas.add<AudioSource>("explosion");
  // On an object of its own, so that a panel with its own sounds (the prize wheel) can hush it.
  GameObject& music_obj = m.w.create_object("MenuMusic", &m.canvas);
  auto& music = music_obj.add<AudioSource>("music_loop", true);
  m.music = &music_obj;
  music.play_on_awake = true;
  audio.ButtonClick = &music;
  Slider& sound = setting_row(m, box, "SoundSlider", "SOUND", 110);
  Slider& music_slider = setting_row(m, box, "MusicSlider", "MUSIC", 162);
  Slider& sens = setting_row(m, box, "SensitivitySlider", "STEERING", 214);
  sens.min_value = 0.1f;
  audio.soundslider = &sound;
  audio.MusiceSlider = &music_slider;
  audio.sensitivitySlider = &sens;
  sound.on_value_changed.push_back([&audio](float) { audio.SoundSlidervolumeChange(); });
  music_slider.on_value_changed.push_back([&audio](float) { audio.musiceSlidervolumeChange(); });
  sens.on_value_changed.push_back([&audio](float) { audio.saveSensity(); });

  ui.label("QualityLabel", &box, {0, 0}, {160, 272}, {220, 40}, "GRAPHICS", 26, TextAlign::Left);
  const char* qualities[] = {"LOW", "MEDIUM", "HIGH"};
  for (int i = 0; i < 3; ++i)
    m.qualityButtons[i] = &ui.button(std::string("Quality") + qualities[i], &box, {0, 0}, {370 + i * 130.0f, 272}, {120, 46},
                                     qualities[i], nullptr, "", {0.1f, 0.2f, 0.36f, 0.92f});
  Button& layout = ui.button("ControlsLayoutButton", &box, {0.5f, 0}, {-240, 332}, {220, 48}, "TOUCH LAYOUT", nullptr, "",
                             {0.1f, 0.2f, 0.36f, 0.92f});
  m.controlsLayoutButton = &layout;
  m.controlsButton = &ui.button("ControlsButton", &box, {0.5f, 0}, {0, 332}, {220, 48}, "CONTROLS", nullptr, "", kSettingsButton);
  m.displayButton = &ui.button("DisplayButton", &box, {0.5f, 0}, {240, 332}, {220, 48}, "DISPLAY", nullptr, "", kSettingsButton);

  const char* links[][2] = {{"RateUsButton", "RATE US"}, {"MoreGamesButton", "MORE GAMES"}, {"PrivacyButton", "PRIVACY"}};
  const char* ops[] = {"btn_rate_Now", "btn_More_Fun", "privacy_button"};
  for (int i = 0; i < 3; ++i)
    ui.button(links[i][0], &box, {0.5f, 0}, {-240 + i * 240.0f, 392}, {220, 46}, links[i][1], &menu, ops[i], {0.1f, 0.2f, 0.36f, 0.92f});

  Button& save = ui.button("SaveButton", &box, {0.5f, 1}, {0, -40}, {260, 58}, "SAVE", &guard, "keep_changes", kGreen);
  // The first slider: the arrows move it at once, and SAVE is one key away below.
  panel.add<FocusStart>(std::vector<Ref<GameObject>>{&sound.game_object(), &save.game_object()});

  // Over the settings, when they close with a volume moved and not saved.
  GameObject& ask = ui.fill("SettingsUnsaved", &panel);
  GameObject& ask_box = menu_modal(m, ask, {640, 320}, "KEEP YOUR CHANGES?");
  ask_box.get<Image>()->color.a = 1;  // the settings' rows would show through
  ui.label("SettingsUnsavedText", &ask_box, {0.5f, 0}, {0, 122}, {580, 40}, "The new volume is kept only if you save it.", 26)
      .color = {1, 1, 1, 0.8f};
  Button& keep = ui.button("SettingsUnsavedSave", &ask_box, {0.5f, 1}, {-140, -66}, {240, 72}, "SAVE", &guard, "keep_changes", kGreen);
  ask.add<FocusStart>(std::vector<Ref<GameObject>>{&keep.game_object()});
  ui.button("SettingsUnsavedDrop", &ask_box, {0.5f, 1}, {140, -66}, {240, 72}, "DISCARD", &guard, "drop_changes",
            {0.7f, 0.2f, 0.2f, 0.95f});
  guard.prompt = &ask;
  ask.set_active(false);
  panel.set_active(false);
}

// Both answers are calls by name on MainMenuUI, which also receives the panel, so a renamed method
// there has to be renamed in the strings here.
void build_exit(MenuScene& m) {
  GameObject& panel = m.ui.fill("ExitPanel", &m.canvas);
  m.menu.ExitPanel = &panel;
  GameObject& box = menu_modal(m, panel, {600, 320}, "LEAVE SKYREND?");
  m.ui.label("ExitText", &box, {0.5f, 0}, {0, 120}, {540, 40}, "Your progress is saved.", 26).color = {1, 1, 1, 0.8f};
  m.ui.button("ExitYesButton", &box, {0.5f, 1}, {-130, -70}, {220, 72}, "QUIT", &m.menu, "ExitYes", {0.7f, 0.2f, 0.2f, 0.95f});
  m.ui.button("ExitNoButton", &box, {0.5f, 1}, {130, -70}, {220, 72}, "STAY", &m.menu, "ExitNo", kGreen);
  panel.set_active(false);
}

void build_free_coins(MenuScene& m) {
  GameObject& panel = m.ui.fill("FreeCoinPanel", &m.canvas);
  m.menu.FreeCoinPanel = &panel;
  GameObject& box = menu_modal(m, panel, {620, 360}, "FREE COINS");
  m.ui.image("FreeCoinIcon", &box, {0.5f, 0}, {0, 130}, {80, 80}, "coin", kGold);
  // The 500 here and in the "+500 COINS" label below is plain text. Both have to agree with what
  // is paid for reward_kind::kFreeCoins.
  m.ui.label("FreeCoinText", &box, {0.5f, 0}, {0, 200}, {560, 40}, "Watch a short video and earn 500 coins.", 26);
  // Built without an action because menu_advert_offer is given the button, the panel and the
  // reward kind to wire together.
  Button& watch = m.ui.button("FreeCoinWatch", &box, {0.5f, 1}, {-140, -62}, {240, 72}, "WATCH", nullptr, "", kGreen);
  // The reward closes this panel and flashes the coins it paid over the menu for a moment.
  menu_advert_offer(m, watch, panel, reward_kind::kFreeCoins);
  m.ui.button("FreeCoinCancel", &box, {0.5f, 1}, {140, -62}, {240, 72}, "NO THANKS", &m.menu, "freecoinCancelBtn", kButton);
  panel.set_active(false);

  // A child of the canvas and not of the panel, so it can still be seen after the panel has
  // closed. It starts hidden and is passed to the RewardManager as coinText.
  Text& paid = m.ui.label("FreeCoinPaid", &m.canvas, {0.5f, 0}, {0, 150}, {520, 64}, "+500 COINS", 44);
  paid.bold = true;
  paid.color = kGold;
  paid.game_object().set_active(false);
  m.rewards.coinText = &paid.game_object();
}

}  // namespace

// Stands apart from build_menu_dialogs, so the caller decides when it is made. Later siblings lie
// above earlier ones, so the cover has to be built after the panels it is meant to hide.
void build_menu_loading_cover(MenuScene& m) {
  GameObject& cover = m.ui.fill("LoadingwithBanner", &m.canvas);
  cover.add<Image>().color = {0.02f, 0.04f, 0.08f, 0.97f};
  m.menu.LoadingwithBanner = &cover;
  m.ui.label("LoadingTitle", &cover, {0.5f, 0.5f}, {0, -90}, {600, 90}, "SKYREND", 80).bold = true;
  Image& ring = m.ui.image("LoadingRing", &cover, {0.5f, 0.5f}, {0, 40}, {90, 90}, "ring", kGold);
  ring.fill_method = FillMethod::Radial360;
  // A quarter of the ring is left open, which makes the turning visible; a full ring would look
  // still.
  ring.fill_amount = 0.75f;
  cover.add<MenuSpinner>().image = &ring;
  m.ui.label("LoadingText", &cover, {0.5f, 0.5f}, {0, 130}, {600, 40}, "LOADING", 28);
  // Where a banner advert would run along the bottom.
  m.ui.image("LoadingBanner", &cover, {0.5f, 1}, {0, -40}, {728, 60}, "", {1, 1, 1, 0.06f});
  cover.set_active(false);
}

// Each builder leaves its panel switched off, so their order matters mainly for which one lies on
// top if two are shown at once.
void build_menu_dialogs(MenuScene& m) {
  build_settings(m);
  build_exit(m);
  build_free_coins(m);
}

}  // namespace sky
