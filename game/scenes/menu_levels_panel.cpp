// The level list: the level buttons of the current mode with their selected and lock marks,
// the rewarded button that opens the first closed level, the objective panel, the mode title
// and the mode badges.
#include "engine/ui/canvas.hpp"
#include "engine/ui/focus_start.hpp"
#include "game/front_end/check_btn_lock.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/my_levels_selection.hpp"
#include "game/level_play/level_progression.hpp"
#include "game/rewards/reward_dispatcher.hpp"
#include "game/scenes/select_helicopter_parts.hpp"

namespace sky {
namespace {

// A level button's children keep their places: 0 selected mark, 1 lock mark, 2 caption, 3 the
// anchor the rewarded button sits on.
GameObject& level_button(MenuScene& m, GameObject& parent, myLevelsSelection& list, int n, glm::vec2 pos) {
  UiBuilder& ui = m.ui;
  const std::string name = "LevelButton" + std::to_string(n);
  GameObject& o = ui.node(name, &parent, {0.5f, 0.5f}, pos, {150, 150});
  o.add<Image>().color = kButton;
  // The number is the button's own text, so the lock mark draws over it.
  Text& number = o.add<Text>();
  number.text = std::to_string(n);
  number.font_size = 64;
  number.bold = true;
  auto& b = o.add<Button>();
  b.add_listener([&list, n] { list.btnSelectLevel(n); });
  GameObject& selected = ui.node(name + "Selected", &o, {0.5f, 0.5f}, {0, 0}, {150, 150});
  auto& ring = selected.add<Image>();
  ring.sprite = "ring";
  ring.color = kGold;
  ring.raycast_target = false;
  GameObject& lock = ui.node(name + "Lock", &o, {0.5f, 0.5f}, {0, 0}, {150, 150});
  auto& shade = lock.add<Image>();
  shade.color = {0, 0, 0, 0.45f};
  shade.raycast_target = false;
  ui.image(name + "LockIcon", &lock, {0.5f, 0.5f}, {0, 0}, {64, 64}, "lock", kGold).raycast_target = false;
  ui.label(name + "Caption", &o, {0.5f, 0}, {0, 22}, {140, 24}, "LEVEL", 17).color = {1, 1, 1, 0.75f};
  ui.node(name + "RewardAnchor", &o, {0.5f, 1}, {0, -22}, {10, 10});
  auto& check = o.add<checkBtnLock>();
  check.myId = n;
  // The closed level's button takes no press; its lock mark does, and says what opens it.
  lock.add<Button>().add_call(&check, "tellLock");
  return o;
}

}  // namespace

void build_menu_levels(MenuScene& m) {
  UiBuilder& ui = m.ui;
  MainMenuUI& menu = m.menu;
  GameObject& panel = ui.fill("Levelselection", &m.canvas);
  panel.add<Image>().color = {0.03f, 0.06f, 0.11f, 1};  // opaque: the hangar may be up beneath
  menu.Levelselection = &panel;
  auto& list = panel.add<myLevelsSelection>();
  menu_icon_button(m, panel, "LevelListBack", {0, 0}, {60, 56}, "arrow_left").add_call(&menu, "LevelBack");
  menu_coin_pill(m, panel, "LevelCoins");

  // A title per mode, in the mode table's order.
  const ModeTable& modes = LevelProgression::modes();
  for (const ModeRecord& mode : modes.modes()) {
    Text& t = ui.label("ModeTitle" + mode.title, &panel, {0.5f, 0}, {0, 60}, {460, 56}, mode.title, 46);
    t.bold = true;
    t.game_object().set_active(false);
    list.modeName.push_back(&t.game_object());
  }
  ui.label("LevelListCaption", &panel, {0.5f, 0}, {0, 108}, {460, 28}, "SELECT LEVEL", 22).color = kGold;
  GameObject& scroll = ui.node("ScrollView", &panel, {0.5f, 0.5f}, {-170, 45}, {720, 356});
  scroll.add<Image>().color = kPanel;
  list.scrollView = &scroll;
  // Buttons for the longest mode, four to a row; the list shows the current mode's own.
  for (int n = 1; n <= modes.most_levels(); ++n) {
    const int col = (n - 1) % 4, row = (n - 1) / 4;
    list.levels.push_back(&level_button(m, scroll, list, n, {-262 + col * 175.0f, -84 + row * 168.0f}));
  }
  // The highest open level comes first: where a returning player goes on.
  panel.add<FocusStart>(std::vector<Ref<GameObject>>(list.levels.rbegin(), list.levels.rend()));
  Button& rewarded = ui.button("RewardedButton", &scroll, {0.5f, 0.5f}, {0, 0}, {136, 40}, "", nullptr, "", kGold);
  ui.label("RewardedButtonText", &rewarded.game_object(), {0.5f, 0.5f}, {12, 0}, {110, 36}, "UNLOCK", 20).color =
      {0.1f, 0.1f, 0.1f, 1};
  ui.image("RewardedButtonIcon", &rewarded.game_object(), {0, 0.5f}, {20, 0}, {24, 24}, "play", {0.1f, 0.1f, 0.1f, 1})
      .raycast_target = false;
  menu_advert_offer(m, rewarded, rewarded.game_object(), reward_kind::kLevelListUnlock);
  rewarded.game_object().set_active(false);
  list.rewardedButton = &rewarded.game_object();

  GameObject& objective = ui.node("ObjectivePanel", &panel, {0.5f, 0.5f}, {380, 45}, {300, 356});
  objective.add<Image>().color = kPanel;
  ui.label("ObjectiveTitle", &objective, {0.5f, 0}, {0, 36}, {280, 40}, "OBJECTIVES", 28).bold = true;
  for (int i = 0; i < 3; ++i) {
    ui.image("ObjectiveBullet" + std::to_string(i), &objective, {0, 0}, {28, 100 + i * 78.0f}, {20, 20}, "star", kGold);
    list.levelObj.push_back(&ui.label("ObjectiveLine" + std::to_string(i), &objective, {0, 0}, {160, 100 + i * 78.0f},
                                      {220, 74}, "", 21, TextAlign::Left));
  }
  list.objectivePanel = &objective;
  // Which mode the list belongs to, at the foot of the objectives.
  const char* badges[] = {"MODE 1", "MODE 2+", "MODE 3"};
  Ref<GameObject>* slots[] = {&menu.modeOneOn, &menu.modeTwoOn, &menu.ModeThreeOn};
  for (int i = 0; i < 3; ++i) {
    GameObject& badge = ui.node(std::string("ModeBadge") + std::to_string(i), &objective, {0.5f, 1}, {0, -34}, {130, 36});
    badge.add<Image>().color = kGold;
    ui.label(badge.name() + "Text", &badge, {0.5f, 0.5f}, {0, 0}, {130, 32}, badges[i], 19).color = {0.1f, 0.1f, 0.1f, 1};
    badge.set_active(false);
    *slots[i] = &badge;
  }
  list.levelObj1 = {"Destroy every enemy the level sends"};
  list.levelObj2 = {"Keep your aircraft in one piece"};
  list.levelObj3 = {"Follow the waypoints to the fight"};
  panel.set_active(false);
}

}  // namespace sky
