/*
 * Runs the level list of the mode stored in the player's data. Enabling lays out the title, the
 * buttons and the rewarded button for that mode, and each update repeats the scan for the first
 * closed level, so levelToUnlock follows the store. unlockLevl opens the level that scan found. A
 * pick stores the level, marks its button and passes to playbutton, which loads the next scene
 * after a short wait. Button numbers count from 1 within the mode; the mode's offset is added
 * wherever a level key or the chosen level is stored.
 */
#include "game/front_end/my_levels_selection.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/panel_switch.hpp"
#include "game/level_play/level_progression.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/player_data/preferences.hpp"
#include "game/shared/scene_names.hpp"

namespace sky {
namespace {

// Null for an unset object as well as for a child that does not exist, so callers test a single
// result.
GameObject* child(const Ref<GameObject>& o, size_t i) {
  GameObject* g = o.get();
  return g && i < g->children().size() ? g->children()[i] : nullptr;
}

const std::string& entry(const std::vector<std::string>& lines, int i) {
  // Static because a reference is returned; a local string would be gone by the time the caller
  // reads it.
  static const std::string kNone;
  return i >= 0 && i < static_cast<int>(lines.size()) ? lines[i] : kNone;
}

}  // namespace


void myLevelsSelection::bind(Binder<myLevelsSelection>& b) {
  b.op("btnSelectLevel", &myLevelsSelection::btnSelectLevel);
  b.op("playbutton", &myLevelsSelection::playbutton);
  b.op("unlockLevl", &myLevelsSelection::unlockLevl);
  b.op("setLevlStExt", &myLevelsSelection::setLevlStExt);
  b.field("levels", &myLevelsSelection::levels);
  b.field("rewardedButton", &myLevelsSelection::rewardedButton);
  b.field("scrollView", &myLevelsSelection::scrollView);
  b.field("objectivePanel", &myLevelsSelection::objectivePanel);
  b.field("levelObj", &myLevelsSelection::levelObj);
  b.field("sliderVal", &myLevelsSelection::sliderVal);
  b.field("modeName", &myLevelsSelection::modeName);
  b.field("levelToUnlock", &myLevelsSelection::levelToUnlock);
  b.field("mlevelNum", &myLevelsSelection::mlevelNum);
  // The level buttons' lock marks (child 1), which say what opens a closed level when pressed.
  b.field_fn("lockMarks", [](myLevelsSelection& m) {
    std::vector<GameObject*> marks;
    // A button without a lock mark adds a null, which keeps the marks at the same indices as the
    // levels.
    for (const auto& l : m.levels) marks.push_back(child(l, 1));
    return marks;
  });
  // Which level button holds the rewarded button (-1 while it is hidden).
  b.field_fn("rewardedOn", [](myLevelsSelection& m) {
    GameObject* r = m.rewardedButton.get();
    if (!r || !r->active_self()) return -1;
    // The holder is found by comparing parents with each level's child 3. The parent is tested for
    // null first, or a button without a parent would match a level without that child.
    for (size_t i = 0; i < m.levels.size(); ++i)
      if (r->parent() && r->parent() == child(m.levels[i], 3)) return static_cast<int>(i);
    return -1;
  });
}

void myLevelsSelection::on_created() { instance = this; }
void myLevelsSelection::on_destroy() {
  if (instance == this) instance = nullptr;
}

void myLevelsSelection::on_start() {
  setLevelObjective();
  setModeTitle();
}

void myLevelsSelection::on_enable() {
  // The title follows the mode on every visit: set once, it kept the first mode's name when the
  // player came back through the mode list to another mode.
  setModeTitle();
  showModeLevels();
  setRewardedButton();
  hide_selected_marks();
}

void myLevelsSelection::on_update() { setRewardedButton(); }

// Lines are looked up by mlevelNum; a list with no entry there gives an empty line, so the widget
// does not keep its old text.
void myLevelsSelection::setLevelObjective() {
  show(objectivePanel, false);
  show(objectivePanel, true);
  const std::vector<std::string>* lines[] = {&levelObj1, &levelObj2, &levelObj3};
  for (size_t i = 0; i < levelObj.size() && i < 3; ++i)
    if (Text* t = levelObj[i].get()) t->text = entry(*lines[i], mlevelNum);
}

void myLevelsSelection::setModeTitle() {
  for (auto& o : modeName) show(o, false);
  // One title per mode, in the mode table's order.
  const int title = LevelProgression::modes().index_of_offset(LevelProgression::mode_offset(world().store()));
  if (title >= 0 && title < static_cast<int>(modeName.size())) show(modeName[static_cast<size_t>(title)], true);
}

int myLevelsSelection::modeLevelCount() const {
  // The smaller of the two counts, so code that loops up to it can index levels directly.
  return std::min(static_cast<int>(levels.size()), LevelProgression::current_mode(world().store()).levelCount);
}

void myLevelsSelection::showModeLevels() {
  // The list holds buttons for the longest mode; a shorter mode shows only its own.
  const int count = modeLevelCount();
  for (size_t i = 0; i < levels.size(); ++i) show(levels[i], static_cast<int>(i) < count);
}

void myLevelsSelection::hide_selected_marks() {
  for (auto& l : levels)
    if (GameObject* mark = child(l, 0)) mark->set_active(false);
}

// Finds the first closed level, moves the rewarded button onto it and opens the modes that wait
// for this list. It runs every frame, so each step must be harmless to repeat. With levels 1 to 3
// open and 4 closed, levelToUnlock becomes 3: the index of level 4's button and also the number of
// open levels before it.
void myLevelsSelection::setRewardedButton() {
  const PreferenceStore& s = world().store();
  const int mode = LevelProgression::mode_offset(s);
  const int count = modeLevelCount();
  for (int i = 1; i <= count; ++i) {
    // Keys are numbered across all modes: button 2 in the mode with offset 8 reads level 10.
    if (!LevelProgression::level_open(s, mode + i)) {
      levelToUnlock = i - 1;
      break;
    }
  }
  GameObject* button = rewardedButton.get();
  if (button) {
    // At 0 the mode's first level is itself closed, and the button stays hidden. The upper bound
    // keeps the index inside levels.
    GameObject* anchor = levelToUnlock > 0 && levelToUnlock < count ? child(levels[levelToUnlock], 3) : nullptr;
    if (!anchor) {
      button->set_active(false);
    } else {
      // Parent and position are touched only when the target level changes, not on every frame.
      if (button->parent() != anchor) {
        button->set_parent(anchor, false);
        if (UiRect* r = button->get<UiRect>()) r->anchor = {0.5f, 0.5f}, r->position = {0, 0};
      }
      button->set_active(true);
    }
    // The last level is never offered for an advert.
    if (levelToUnlock + 1 >= count) button->set_active(false);
  }
  // Enough open levels in a mode's list open the modes that wait for it: six of the first
  // open the second (level completion opens modes too).
  const int current = LevelProgression::modes().index_of_offset(mode);
  // Only the unbroken run of open levels counts here: with 1 to 5 and 7 open but 6 closed,
  // levelToUnlock is 5, and a mode that needs six stays as it is.
  for (const ModeRecord& other : LevelProgression::modes().modes())
    if (other.openedByList && other.openedByList->mode == current && levelToUnlock >= other.openedByList->openLevels)
      world().store().set_int(other.unlockKey, 1);
}

void myLevelsSelection::unlockLevl() {
  // The + 1 turns the button index back into a level number: offset 8 and levelToUnlock 3 open
  // level 12. The key is written before the rescan below, which then moves the button on to the
  // next closed level.
  world().store().set_int(level_key(LevelProgression::mode_offset(world().store()) + levelToUnlock + 1), 1);
  show(scrollView, false);
  show(scrollView, true);
  setRewardedButton();
}

void myLevelsSelection::setLevlStExt() {
  if (!bar || !sliderVal) return;
  char text[32];
  // Shows the slider's value on a scale of 0 to 7, rounded to a whole number: 0.6 gives 4.2, shown
  // as 4.
  std::snprintf(text, sizeof text, "%.0f", bar->value() * 7);
  sliderVal->text = text;
}

void myLevelsSelection::btnSelectLevel(int levelNum) {
  mlevelNum = levelNum;
  // The stored level counts across all modes: button 3 with offset 8 stores 11. The mark below
  // still goes by the button's own number.
  Preferences::Instance()->setLevel(levelNum + LevelProgression::mode_offset(world().store()));
  hide_selected_marks();
  // A number without a button leaves no mark, though the level is stored and loading goes on.
  if (levelNum >= 1 && levelNum <= static_cast<int>(levels.size()))
    if (GameObject* mark = child(levels[levelNum - 1], 0)) mark->set_active(true);
  if (MainMenuUI* menu = MainMenuUI::instance) menu->clicksSound();
  playbutton();
}

void myLevelsSelection::playbutton() {
  // The scene changes only after the routine's wait, so the flag and the event below are written
  // while this scene is still up.
  start_routine(LoadLoading());
  if (MainMenuUI* menu = MainMenuUI::instance) menu->playclickSound();
  // From now on the first mission opens without its level tutorial.
  keys::tutDone.set(world().store(), 1);
  if (AnalyticsService* a = world().services().analytics) a->log_event("level_selection");
}

Routine myLevelsSelection::LoadLoading() {
  co_await WaitSeconds(0.1);
  world().scenes().load(scene_names::kLoadingScreen);
}

}  // namespace sky
