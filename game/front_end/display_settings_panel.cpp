/*
 * Applies display changes through the platform's DisplayControl, records them in the store through
 * DisplaySettings, and then rewrites the labels in refresh. The state shared between the methods
 * is the list of sizes and an index into it, which load_sizes must fill before a size is read.
 * With no display service the actions change no setting of the window.
 */
#include "game/front_end/display_settings_panel.hpp"

#include <algorithm>
#include <iterator>

#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/ui/text.hpp"
#include "game/player_data/display_settings.hpp"

namespace sky {

void DisplaySettingsPanel::bind(Binder<DisplaySettingsPanel>& b) {
  b.op("set_fullscreen", &DisplaySettingsPanel::set_fullscreen);
  b.op("step_size", &DisplaySettingsPanel::step_size);
  b.op("toggle_vsync", &DisplaySettingsPanel::toggle_vsync);
  b.op("step_frame_cap", &DisplaySettingsPanel::step_frame_cap);
  b.op("toggle_fps_readout", &DisplaySettingsPanel::toggle_fps_readout);
  b.field("modeText", &DisplaySettingsPanel::modeText);
  b.field("sizeText", &DisplaySettingsPanel::sizeText);
  b.field("vsyncText", &DisplaySettingsPanel::vsyncText);
  b.field("capText", &DisplaySettingsPanel::capText);
  b.field("fpsText", &DisplaySettingsPanel::fpsText);
}

DisplayControl* DisplaySettingsPanel::display() const { return world().services().display; }

// The live window size wins while windowed or when no size is stored; in fullscreen the stored
// size is used. With sizes 1920x1080 and 1280x720, a window of 1600x900 matches neither, and the
// fit test returns index 1. That first-fit search depends on the list running largest first.
size_t DisplaySettingsPanel::chosen_size() const {
  glm::ivec2 want = DisplaySettings::kept(world().store()).size;
  if (DisplayControl* d = display(); d && (want.x <= 0 || !d->fullscreen())) want = d->size();
  auto it = std::find(sizes_.begin(), sizes_.end(), want);
  if (it != sizes_.end()) return static_cast<size_t>(std::distance(sizes_.begin(), it));
  // Not on the list (a window dragged to some size): the largest listed one that fits in it.
  for (size_t i = 0; i < sizes_.size(); ++i)
    if (sizes_[i].x <= want.x && sizes_[i].y <= want.y) return i;
  // Nothing listed fits, so the last, smallest entry is taken. An empty list gives 0, which is not
  // a valid index, so load_sizes fills the list before calling here.
  return sizes_.empty() ? 0 : sizes_.size() - 1;
}

void DisplaySettingsPanel::on_enable() {
  load_sizes();
  refresh();
}

void DisplaySettingsPanel::load_sizes() {
  if (DisplayControl* d = display()) sizes_ = d->window_sizes();
  // The fallback keeps the list non-empty, which the indexing in set_fullscreen and the clamp in
  // step_size rely on.
  if (sizes_.empty()) sizes_ = {{1280, 720}};
  size_index_ = chosen_size();
}

void DisplaySettingsPanel::set_fullscreen(int on) {
  DisplayControl* d = display();
  if (!d) return;
  if (sizes_.empty()) load_sizes();  // called before the panel was ever shown
  d->set_mode(on != 0, sizes_[size_index_]);
  // The mode stored is the one the display reports after the call, not the one requested.
  DisplaySettings::keep_mode(world().store(), d->fullscreen(), sizes_[size_index_]);
  refresh();
}

void DisplaySettingsPanel::step_size(int direction) {
  if (sizes_.empty()) load_sizes();
  if (direction == 0) return;
  // The list runs largest first: "up" (+1) means a larger size.
  const int n = static_cast<int>(sizes_.size());
  // From index 2, "up" gives 1; at index 0 it stays at 0, so stepping stops at either end instead
  // of wrapping.
  const int i = std::clamp(static_cast<int>(size_index_) + (direction > 0 ? -1 : 1), 0, n - 1);
  size_index_ = static_cast<size_t>(i);
  // Passing the current mode back through set_fullscreen applies, stores and shows the new size in
  // one place.
  if (DisplayControl* d = display()) set_fullscreen(d->fullscreen() ? 1 : 0);
}

void DisplaySettingsPanel::toggle_vsync() {
  DisplayControl* d = display();
  if (!d) return;
  // The stored wish is flipped, not the display's actual state. If the driver refused vsync,
  // flipping the actual state would ask for "on" at every press and the player could never turn
  // the wish off.
  const bool want = !DisplaySettings::kept(world().store()).vsync;
  d->set_vsync(want);
  // The wish is kept even where the driver refuses it now: another display may allow it.
  DisplaySettings::keep_vsync(world().store(), want);
  refresh();
}

void DisplaySettingsPanel::step_frame_cap(int direction) {
  DisplayControl* d = display();
  if (!d || direction == 0) return;
  const int n = static_cast<int>(std::size(kFrameCaps));
  const int* at = std::find(std::begin(kFrameCaps), std::end(kFrameCaps), d->frame_cap());
  // A cap that is not in the table counts as index 0, so a step up from it gives 30. From 144 a
  // step up gives 240, and the next gives 0, where the clamp holds it.
  int i = at == std::end(kFrameCaps) ? 0 : static_cast<int>(at - std::begin(kFrameCaps));
  i = std::clamp(i + (direction > 0 ? 1 : -1), 0, n - 1);
  d->set_frame_cap(kFrameCaps[i]);
  DisplaySettings::keep_frame_cap(world().store(), kFrameCaps[i]);
  refresh();
}

void DisplaySettingsPanel::toggle_fps_readout() {
  DisplayControl* d = display();
  if (!d) return;
  d->set_fps_readout(!d->fps_readout());
  DisplaySettings::keep_fps_readout(world().store(), d->fps_readout());
  refresh();
}

void DisplaySettingsPanel::refresh() {
  DisplayControl* d = display();
  if (!d || sizes_.empty()) return;
  if (Text* t = modeText.get()) t->text = d->fullscreen() ? "FULLSCREEN" : "WINDOWED";
  if (Text* t = sizeText.get()) t->text = std::to_string(sizes_[size_index_].x) + " x " + std::to_string(sizes_[size_index_].y);
  // The wish and the actual state are both read, so a wish the display does not currently honour
  // shows as "ON (UNAVAILABLE)".
  if (Text* t = vsyncText.get()) t->text = DisplaySettings::kept(world().store()).vsync ? (d->vsync() ? "ON" : "ON (UNAVAILABLE)") : "OFF";
  if (Text* t = capText.get()) {
    const int cap = d->frame_cap();
    t->text = cap < 0 ? "DISPLAY RATE" : cap == 0 ? "NONE" : std::to_string(cap) + " PER SECOND";
  }
  if (Text* t = fpsText.get()) t->text = d->fps_readout() ? "ON" : "OFF";
}

}  // namespace sky
