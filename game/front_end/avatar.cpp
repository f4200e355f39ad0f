/*
 * Edits the player's profile with the preference store as the meeting point. The pick handlers
 * write an index to the store and move a tick, and on_update reads the store again each time to
 * repaint the character and flag previews, so a pick reaches its picture without a direct call.
 * on_enable restores ticks, greeting and name from the store and redraws the progress bar and
 * rank; ContinueAvatar saves the name, marks the profile as made and hides the panel.
 */
#include "game/front_end/avatar.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/front_end/panel_switch.hpp"
#include "game/front_end/profile_index.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {


void Avatar::bind(Binder<Avatar>& b) {
  b.op("GetCharct", &Avatar::GetCharct);
  b.op("GetFlag", &Avatar::GetFlag);
  b.op("CheckState", &Avatar::CheckState);
  b.op("ContinueAvatar", &Avatar::ContinueAvatar);
  b.op("GetName", &Avatar::GetName);
  b.field("InName", &Avatar::InName);
  b.field("InputField", &Avatar::InputField_);
  b.field("ContinueBtn", &Avatar::ContinueBtn);
  b.field("CharctImg", &Avatar::CharctImg);
  b.field("charactNo", &Avatar::charactNo);
  b.field("flagimage", &Avatar::flagimage);
  b.field("flagno", &Avatar::flagno);
  b.field("greetings", &Avatar::greetings);
  b.field("currentlevel", &Avatar::currentlevel);
  b.field("rank", &Avatar::rank);
  b.field_fn("entry", [](Avatar& a) { return a.InputField_ ? a.InputField_->text() : std::string(); });
  b.field_fn("progress", [](Avatar& a) { return a.slider ? a.slider->value() : 0.0f; });
  b.field_fn("preview", [](Avatar& a) { return a.CharctImg ? a.CharctImg->sprite : std::string(); });
}

// Modes 0 and 1 go up one rank for every five levels: 5 gives RANK 01, 6 gives RANK 02, 21 and
// above RANK 05. Other modes give RANK 05 whatever the level count. A negative count gives the
// empty label that checkrank skips.
std::string Avatar::rank_label(int mode_selected, int levels_unlocked) {
  if (mode_selected != 0 && mode_selected != 1) return "RANK 05";
  const int L = levels_unlocked;
  if (L < 0) return {};
  if (L <= 5) return "RANK 01";
  if (L <= 10) return "RANK 02";
  if (L <= 15) return "RANK 03";
  if (L <= 20) return "RANK 04";
  return "RANK 05";
}

void Avatar::on_start() {
  currentlevel = keys::LevelNo.get(world().store());
  started_ = true;
}

void Avatar::on_update() {
  characterCheck();
  flagcheck();
}

// The saved index picks from charctersImg here and from CharacterImg for the tick, so both lists
// must keep the same order. The lookup relies on profile_index staying within the size it is
// given; an empty list clears the picture instead of being indexed.
void Avatar::characterCheck() {
  charactNo = profile_index(world().store(), keys::avatar, charctersImg.size());
  if (Image* img = CharctImg.get()) img->sprite = charctersImg.empty() ? std::string() : charctersImg[charactNo];
}

void Avatar::flagcheck() {
  flagno = profile_index(world().store(), keys::flag, flagsprit.size());
  if (Image* img = flagimage.get()) show_flag(*img, flagsprit, flagColours, flagno);
}

void Avatar::on_enable() {
  const PreferenceStore& s = world().store();
  currentlevel = keys::LevelNo.get(s);
  // ContinueAvatar sets this flag. Before that there is no choice to restore, so the ticks and
  // greetings stay as the scene has them.
  if (keys::open.get(s) != 0) {
    CharctIndex = profile_index(s, keys::avatar, CharacterImg.size());
    place_tick(tickcharct, CharacterImg, CharctIndex);
    falgindex = profile_index(s, keys::flag, flagimages.size());
    place_tick(tickflag, flagimages, falgindex);
    greetindex = profile_index(s, keys::greetings, greetings.size());
    show_greeting(greetindex);
  }
  // Reopened after a restart, the entry starts from the saved name: pressing continue to change
  // only the emblem must not put the default name over the player's own.
  if (InName.empty()) InName = keys::open.get(s) != 0 && !keys::name.get(s).empty() ? keys::name.get(s) : kDefaultName;
  updateprogressbar();
  checkrank();
  if (InputField* f = InputField_.get()) f->set_text(InName);
}

// Level 12 of 30 puts the bar at 0.4. The casts matter, since whole-number division would give 0
// for every level below the total; a total of zero or less shows an empty bar.
void Avatar::updateprogressbar() {
  if (Slider* sl = slider.get())
    sl->set_value_without_notify(totalLevels > 0 ? static_cast<float>(currentlevel) / static_cast<float>(totalLevels) : 0.0f);
}

void Avatar::checkrank() {
  const PreferenceStore& s = world().store();
  const std::string label = rank_label(keys::ModeSelected.get(s), keys::LevelsUnlocked.get(s));
  if (Text* t = rank.get(); t && !label.empty()) t->text = label;
}

// One tick serves all the buttons: it is moved under the chosen one and its position reset, so no
// offset from the previous place remains. A bad index or a missing object leaves it where it was.
void Avatar::place_tick(const Ref<GameObject>& tick, const std::vector<Ref<GameObject>>& buttons, int index) {
  GameObject* t = tick.get();
  GameObject* button = index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[index].get() : nullptr;
  if (!t || !button) return;
  t->set_parent(button, false);
  if (UiRect* r = t->get<UiRect>()) r->position = {0, 0};
}

// Hides every greeting first, so at most one is visible; an index outside the list leaves them all
// hidden.
void Avatar::show_greeting(int index) {
  for (auto& g : greetings) show(g, false);
  if (index >= 0 && index < static_cast<int>(greetings.size())) show(greetings[index], true);
}

void Avatar::GetCharct(int index) {
  if (index < 0 || index >= static_cast<int>(CharacterImg.size())) {
    Log::warn("no character " + std::to_string(index));
    return;
  }
  place_tick(tickcharct, CharacterImg, index);
  keys::avatar.set(world().store(), index);
}

// A flag brings its greeting: the same index is stored under both keys, so greetings must follow
// the order of flagimages. A bad index returns before anything is stored.
void Avatar::GetFlag(int index) {
  if (index < 0 || index >= static_cast<int>(flagimages.size())) {
    Log::warn("no flag " + std::to_string(index));
    return;
  }
  place_tick(tickflag, flagimages, index);
  keys::flag.set(world().store(), index);
  show_greeting(index);
  keys::greetings.set(world().store(), index);
}

// Does not look at the text typed; GetName deals with a blank entry when the player continues.
void Avatar::CheckState() {
  if (InputField_) show(ContinueBtn, true);
}

void Avatar::ContinueAvatar() {
  PreferenceStore& s = world().store();
  keys::open.set(s, 1);
  GetName();
  keys::avatar1.set(s, 1);
  game_object().set_active(false);
}

// Without an input field, InName keeps its earlier value and is saved again. Blanks around a real
// name are kept.
void Avatar::GetName() {
  if (InputField* f = InputField_.get()) InName = f->text();
  // A name of nothing but blanks would leave the home header empty: the default name stands in.
  if (InName.find_first_not_of(" \t") == std::string::npos) InName = kDefaultName;
  keys::name.set(world().store(), InName);
}

}  // namespace sky
