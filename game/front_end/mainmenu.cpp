/*
 * Copies the stored profile into the home header's widgets. Both checks read the store afresh and
 * overwrite number, name, picture and flag, so a value saved by another panel shows on the next
 * frame without a notification. The creation panel is decided once, at start.
 */
#include "game/front_end/mainmenu.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/front_end/panel_switch.hpp"
#include "game/front_end/profile_index.hpp"

namespace sky {


void mainmenu::bind(Binder<mainmenu>& b) {
  b.field("charactNo", &mainmenu::charactNo);
  b.field("charctName", &mainmenu::charctName);
  b.field("nameText", &mainmenu::nameText);
  b.field("flagno", &mainmenu::flagno);
  b.field("AwatarSelect", &mainmenu::AwatarSelect);
  b.field_fn("character", [](mainmenu& m) { return m.CharctImg ? m.CharctImg->sprite : std::string(); });
}

void mainmenu::on_created() { instance = this; }
void mainmenu::on_destroy() {
  // Another menu may have taken the slot since; only the one still registered clears it.
  if (instance == this) instance = nullptr;
}

void mainmenu::on_start() {
  characterCheck();
  flagcheck();
  show(AwatarSelect, keys::avatar1.get(world().store()) == 0);
}

void mainmenu::on_update() {
  characterCheck();
  flagcheck();
}

void mainmenu::characterCheck() {
  const PreferenceStore& s = world().store();
  charactNo = profile_index(s, keys::avatar, charctersImg.size());
  charctName = keys::name.get(s);
  if (Text* t = nameText.get()) t->text = shown_name(charctName);
  // An empty picture list has no element even at index 0, so the sprite name is cleared instead.
  if (Image* img = CharctImg.get()) img->sprite = charctersImg.empty() ? std::string() : charctersImg[charactNo];
}

void mainmenu::flagcheck() {
  flagno = profile_index(world().store(), keys::flag, flagimages.size());
  if (Image* img = flagimage.get()) show_flag(*img, flagimages, flagColours, flagno);
}

}  // namespace sky
