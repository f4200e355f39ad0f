/*
 * Shows a notice by filling in its pieces, activating its object and starting a countdown. Each
 * update runs the countdown down, fades the whole object tree near the end, then deactivates the
 * object, which stays in the scene for the next notice. Callers without a notice at hand go
 * through post, which looks one up in the world.
 */
#include "engine/ui/toast.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace sky {

void Toast::bind(Binder<Toast>& b) {
  b.field("headline", &Toast::headline);
  b.field("detail", &Toast::detail);
  b.field_fn("showing", [](Toast& t) { return t.showing(); });
  b.field_fn("headlineText", [](Toast& t) { return t.headline ? t.headline->text : std::string(); });
  b.field_fn("detailText", [](Toast& t) { return t.detail ? t.detail->text : std::string(); });
}

void Toast::show(std::string headline_text, std::string detail_text, std::string icon_sprite) {
  // Logged first, because the strings are moved from below.
  Log::info("notice: " + headline_text + (detail_text.empty() ? "" : " (" + detail_text + ")"));
  if (Text* t = headline.get()) t->text = std::move(headline_text);
  if (Text* t = detail.get()) t->text = std::move(detail_text);
  if (Image* i = icon.get()) {
    i->sprite = std::move(icon_sprite);
    i->game_object().set_active(!i->sprite.empty());
  }
  left_ = kShowSeconds;
  // The notice before may have ended faded or been cut off mid-fade, so full opacity is restored.
  set_alpha(1);
  game_object().set_active(true);
}

void Toast::post(World& w, std::string headline_text, std::string detail_text, std::string icon_sprite) {
  if (Toast* t = w.find_object_of_type<Toast>(true)) {
    t->show(std::move(headline_text), std::move(detail_text), std::move(icon_sprite));
    return;
  }
  Log::info("notice (no notice on this screen): " + headline_text + (detail_text.empty() ? "" : " (" + detail_text + ")"));
}

bool Toast::showing() const { return game_object().active_in_hierarchy() && left_ > 0; }

void Toast::on_update() {
  // Real time: the notice over a paused level's shop runs out like any other.
  left_ -= time().unscaled_delta_time();
  if (left_ <= 0) {
    left_ = 0;
    game_object().set_active(false);
    return;
  }
  // Opaque until the last 0.3 seconds; with 0.15 left the alpha is 0.5.
  set_alpha(std::min(1.0f, left_ / kFadeSeconds));
}

void Toast::set_alpha(float a) {
  // The pieces' own colours are kept; only their opacity follows the fade, all the way down.
  fade(game_object(), a);
}

// Overwrites the alpha instead of scaling it, so repeated calls during a fade don't compound.
void Toast::fade(GameObject& o, float a) {
  if (Image* i = o.get<Image>()) i->color.a = a;
  if (Text* t = o.get<Text>()) t->color.a = a;
  for (GameObject* c : o.children()) fade(*c, a);
}

}  // namespace sky
