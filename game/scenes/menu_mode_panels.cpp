// The mode list (a card per mode of the mode table, with its lock mark and progress) and the
// mode page (the mode's picture, its progress, a mission per mode, start or unlock by advert).
#include <algorithm>

#include "engine/ui/focus_start.hpp"
#include "engine/ui/slider.hpp"
#include "game/front_end/change_btn_png.hpp"
#include "game/front_end/fit_text_to_width.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/missions_select.hpp"
#include "game/front_end/mode_selection.hpp"
#include "game/level_play/level_progression.hpp"
#include "game/level_play/lock_reason.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/rewards/reward_dispatcher.hpp"
#include "game/scenes/select_helicopter_parts.hpp"

namespace sky {
namespace {

const std::vector<ModeRecord>& modes() { return LevelProgression::modes().modes(); }

void build_mode_list(MenuScene& m, GameObject& list, modeSelection& sel) {
  UiBuilder& ui = m.ui;
  list.add<Image>().color = {0.03f, 0.06f, 0.11f, 1};  // covers the hangar left beneath
  m.menu.modeselection = &list;
  sel.modeSelectionPanel = &list;
  menu_icon_button(m, list, "ModeListBack", {0, 0}, {60, 56}, "arrow_left").add_call(&m.menu, "ModeBack");
  menu_coin_pill(m, list, "ModeCoins");
  ui.label("ModeListTitle", &list, {0.5f, 0}, {0, 60}, {460, 60}, "SELECT MODE", 48).bold = true;
  // Three cards fill the row at 360 apart; more share the same width.
  const int count = static_cast<int>(modes().size());
  const float step = std::min(360.0f, 1080.0f / static_cast<float>(std::max(count, 1)));
  const float card_w = step - 40;
  sel.modeLocks.resize(modes().size());
  auto& start = list.add<FocusStart>();
  World* world = &m.w;
  // The card of the mode played last.
  start.pick = [world, &start] {
    const size_t mode = static_cast<size_t>(keys::SetMyMode.get(world->store()));
    return mode < start.buttons.size() ? start.buttons[mode].get() : nullptr;
  };
  for (int k = 0; k < count; ++k) {
    const ModeRecord& mode = modes()[static_cast<size_t>(k)];
    const std::string n = "ModeButton" + std::to_string(k);
    Button& card = ui.button(n, &list, {0.5f, 0.5f}, {(k - (count - 1) / 2.0f) * step, 20}, {card_w, 380}, "", nullptr, "",
                             mode.colour);
    GameObject& c = card.game_object();
    start.buttons.push_back(&c);
    ui.image(n + "Glow", &c, {0.5f, 0}, {0, 130}, {170, 170}, "soft_circle", {1, 1, 1, 0.25f}).raycast_target = false;
    ui.image(n + "Icon", &c, {0.5f, 0}, {0, 130}, {120, 120}, mode.picture).raycast_target = false;
    Text& title = ui.label(n + "Title", &c, {0.5f, 1}, {0, -130}, {card_w - 20, 44}, mode.title, 34);
    title.bold = true;
    Text& place = ui.label(n + "Place", &c, {0.5f, 1}, {0, -92}, {card_w - 20, 28}, mode.place, 19);
    place.color = {1, 1, 1, 0.8f};
    // Narrower cards (more than three modes) keep their title and place on one line each.
    title.game_object().add<FitTextToWidth>();
    place.game_object().add<FitTextToWidth>();
    Text& progress = ui.label(n + "Progress", &c, {0.5f, 1}, {0, -46}, {card_w - 20, 34}, "", 24);
    progress.color = kGold;
    sel.cardProgress.push_back(&progress);
    if (k > 0) {
      GameObject& lock = ui.node(n + "Lock", &c, {0.5f, 0.5f}, {0, 0}, {card_w, 380});
      lock.add<Image>().color = {0, 0, 0, 0.5f};
      lock.get<Image>()->raycast_target = false;
      ui.image(n + "LockIcon", &lock, {0.5f, 0.5f}, {0, -60}, {90, 90}, "lock", kGold).raycast_target = false;
      sel.modeLocks[static_cast<size_t>(k)] = &lock;
    }
    // A mode button picks the mode and its own mission.
    card.add_listener([&sel, k] { sel.modeBtn(k); });
    World* w = &m.w;
    card.add_listener([w, k] {
      MissionsSelect* missions = w->find_object_of_type<MissionsSelect>(true);
      if (missions) missions->open_mission(ModeTable::mission_number(k));
    });
    // A closed mode still opens its page (with the unlock-by-video button): the notice says
    // which win opens it.
    card.add_listener([w, k] { LockReason::tell_mode(*w, k, true); });
  }
  list.set_active(false);
}

void build_mode_page(MenuScene& m, modeSelection& sel) {
  UiBuilder& ui = m.ui;
  GameObject& page = ui.fill("challangeMode", &m.canvas);
  page.add<Image>().color = {0.03f, 0.06f, 0.11f, 1};  // opaque: the hangar is still up beneath
  m.menu.challangeMode = &page;
  menu_icon_button(m, page, "ModePageBack", {0, 0}, {60, 56}, "arrow_left").add_call(&m.menu, "Challange_Screen_Back_Mode");
  menu_coin_pill(m, page, "ModePageCoins");

  const int count = static_cast<int>(modes().size());
  for (int k = 0; k < count; ++k) {
    const ModeRecord& mode = modes()[static_cast<size_t>(k)];
    const std::string n = "BigMode" + std::to_string(k);
    GameObject& frame = ui.node(n + "Selected", &page, {0.5f, 0.5f}, {-290, -30}, {452, 352});
    frame.add<Image>().color = kGold;
    sel.modeSelected.push_back(&frame);
    frame.set_active(false);
    GameObject& big = ui.node(n, &page, {0.5f, 0.5f}, {-290, -30}, {440, 340});
    big.add<Image>().color = mode.colour;
    ui.image(n + "Icon", &big, {0.5f, 0.5f}, {0, -40}, {150, 150}, mode.picture);
    ui.label(n + "Title", &big, {0.5f, 1}, {0, -70}, {420, 50}, mode.title, 40).bold = true;
    ui.label(n + "Place", &big, {0.5f, 1}, {0, -32}, {420, 30}, mode.place, 22);
    sel.bigModes.push_back(&big);
    big.set_active(false);
  }
  GameObject& done = ui.node("ModeCompleted", &page, {0.5f, 0.5f}, {-120, -170}, {150, 44});
  done.add<Image>().color = kGold;
  ui.label("ModeCompletedText", &done, {0.5f, 0.5f}, {0, 0}, {150, 40}, "COMPLETED", 22).color = {0.1f, 0.1f, 0.1f, 1};
  sel.modeCompleted = &done;
  done.set_active(false);
  ui.label("ProgressLabel", &page, {0.5f, 0.5f}, {-290, 165}, {440, 28}, "MODE PROGRESS", 20, TextAlign::Left);
  auto& bar = ui.node("ModeProgress", &page, {0.5f, 0.5f}, {-290, 195}, {440, 26});
  Slider& progress = bar.add<Slider>();
  progress.interactable = false;
  progress.show_handle = false;
  sel.progressSlider = &progress;

  // The missions on the right: a tab each, the open one with its briefing.
  auto& missions = page.add<MissionsSelect>();
  ui.label("MissionsTitle", &page, {0.5f, 0.5f}, {250, -222}, {300, 40}, "MISSIONS", 30).bold = true;
  // Three tabs stand 80 apart; more share the same height above the briefing.
  const float tab_step = std::min(80.0f, 240.0f / static_cast<float>(std::max(count, 1)));
  for (int k = 0; k < count; ++k) {
    const ModeRecord& mode = modes()[static_cast<size_t>(k)];
    const std::string n = "Mission" + std::to_string(k + 1);
    Button& tab = ui.button(n + "Button", &page, {0.5f, 0.5f}, {250, -166 + k * tab_step - (80 - tab_step) / 2}, {420, tab_step - 12},
                            "MISSION " + std::to_string(k + 1) + ": " + mode.title, &missions, ModeTable::mission_op(k),
                            {0.1f, 0.2f, 0.36f, 0.92f});
    GameObject& open = ui.node(ModeTable::mission_panel(k), &page, {0.5f, 0.5f}, {250, 80}, {420, 90});
    open.add<Image>().color = kPanel;
    ui.label(n + "Brief", &open, {0.5f, 0.5f}, {0, 0}, {400, 90}, mode.missionBrief, 21);
    // The open mission's tab carries a gold edge.
    ui.image(n + "Mark", &open, {0.5f, 0}, {0, 0}, {420, 4}, "", kGold);
    // While its briefing is open the tab lights up.
    auto& lit = open.add<changeBtnPng>();
    lit.getImg = tab.game_object().get<Image>();
    lit.enableColor = {0.16f, 0.45f, 0.85f, 1};
    lit.disableColor = {0.1f, 0.2f, 0.36f, 0.92f};
    open.set_active(false);
    missions.missions.push_back(&open);
  }
  GameObject& tut = ui.node("LevelSelectionHint", &page, {0.5f, 0.5f}, {250, 236}, {420, 38});
  tut.add<Image>().color = {1.0f, 0.82f, 0.2f, 0.95f};
  ui.label("LevelSelectionHintText", &tut, {0.5f, 0.5f}, {0, 0}, {500, 36}, "Press START to choose your level", 21).color =
      {0.1f, 0.1f, 0.1f, 1};
  tut.set_active(false);
  missions.lvlSelTut = &tut;

  Button& start = ui.button("StartButton", &page, {0.5f, 0.5f}, {250, 172}, {320, 76}, "START", &m.menu, "GoChallangeToLevels", kGreen);
  start.add_call(&sel, "PlayMode");  // the mode page's play button: its two analytics events
  sel.startBtn = &start.game_object();
  start.game_object().set_active(false);
  Button& unlock = ui.button("UnlockWithAdsButton", &page, {0.5f, 0.5f}, {250, 172}, {420, 76}, "UNLOCK: WATCH A VIDEO", nullptr,
                             "", kGold);
  menu_advert_offer(m, unlock, unlock.game_object(), reward_kind::kModeUnlock);
  sel.unlockWithAdsBtn = &unlock.game_object();
  page.add<FocusStart>(std::vector<Ref<GameObject>>{&start.game_object(), &unlock.game_object()});
  unlock.game_object().set_active(false);
  if (GameObject* caption = unlock.game_object().find_child("UnlockWithAdsButtonLabel"))
    caption->get<Text>()->color = {0.1f, 0.1f, 0.1f, 1};
  page.set_active(false);
}

}  // namespace

void build_menu_modes(MenuScene& m) {
  // The mode controller lives on the mode list: its first opening opens the first levels.
  GameObject& list = m.ui.fill("modeselection", &m.canvas);
  auto& sel = list.add<modeSelection>();
  build_mode_list(m, list, sel);
  build_mode_page(m, sel);
}

}  // namespace sky
