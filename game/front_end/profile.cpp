/*
 * Edits the typed name and the avatar picture, which are saved at different moments. A picked
 * picture is stored at once and moves the glow, while the name is stored only by
 * ChooseBtn_pressed. That button also refreshes the displayed name and picture, so until then the
 * display keeps the earlier choice.
 */
#include "game/front_end/profile.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/front_end/panel_switch.hpp"
#include "game/front_end/profile_index.hpp"

namespace sky {

void Profile::bind(Binder<Profile>& b) {
  b.op("SelectAvater", &Profile::SelectAvater);
  b.op("ChooseBtn_pressed", &Profile::ChooseBtn_pressed);
  b.field("PlayerName", &Profile::PlayerName);
  b.field("DisplayText", &Profile::DisplayText);
  b.field("DisplayAvatarImage", &Profile::DisplayAvatarImage);
  b.field("SelectedGlowAvatarImage", &Profile::SelectedGlowAvatarImage);
  b.field("SelectAvatarImage", &Profile::SelectAvatarImage);
}

void Profile::on_start() {
  for (auto& g : SelectedGlowAvatarImage) show(g, false);
  UpdateAvater();
  UpdateAvatarGlow();
}

// The entry opens on the saved call sign: confirming a new picture alone keeps the name (an
// entry opened empty wrote an empty call sign over it).
void Profile::on_enable() {
  if (InputField* f = userName.get()) f->set_text(keys::username.get(world().store()));
}

void Profile::UpdateAvater() {
  const PreferenceStore& s = world().store();
  if (Text* t = DisplayText.get()) t->text = shown_name(keys::username.get(s));
  const int chosen = profile_index(s, keys::setavater, DisplayAvatarImage.size());
  for (size_t i = 0; i < DisplayAvatarImage.size(); ++i) show(DisplayAvatarImage[i], static_cast<int>(i) == chosen);
}

void Profile::UpdateAvatarGlow() {
  // The index is worked out against the glow list's own size, which may differ from that of the
  // displayed pictures.
  const int chosen = profile_index(world().store(), keys::setavater, SelectedGlowAvatarImage.size());
  for (size_t i = 0; i < SelectedGlowAvatarImage.size(); ++i) {
    const bool on = static_cast<int>(i) == chosen;
    // The plain picture and its glowing twin swap places; the plain list may be shorter, so its
    // size is checked.
    if (i < SelectAvatarImage.size()) show(SelectAvatarImage[i], !on);
    show(SelectedGlowAvatarImage[i], on);
  }
}

void Profile::SelectAvater(int index) {
  // Checked before storing, so an index without a picture leaves the saved choice and the glow
  // alone.
  if (index < 0 || index >= static_cast<int>(DisplayAvatarImage.size())) {
    Log::warn("no avatar picture " + std::to_string(index));
    return;
  }
  keys::setavater.set(world().store(), index);
  UpdateAvatarGlow();
}

void Profile::ChooseBtn_pressed() {
  PreferenceStore& s = world().store();
  if (InputField* f = userName.get()) PlayerName = f->text();
  // Stored before UpdateAvater, which reads the name back from the store and not from PlayerName.
  keys::username.set(s, PlayerName);
  UpdateAvater();
  keys::openusername_Panel.set(s, 1);
}

}  // namespace sky
