/*
 * Scrolls the child pictures endlessly by adding one shared offset to their evenly spaced places
 * and wrapping the sum at the strip's length. Positions are computed anew on each update.
 */
#include "game/rewards/reel_scroll.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_rect.hpp"

namespace sky {

void ReelScroll::on_update() {
  const auto& kids = game_object().children();
  // Either case would make the length zero or negative and the wrapping below meaningless.
  if (kids.empty() || spacing <= 0) return;
  const float length = spacing * static_cast<float>(kids.size());
  // Wrapping the offset itself keeps it small, so float precision does not suffer however long the
  // strip runs.
  offset_ = std::fmod(offset_ + speed * time().delta_time(), length);
  for (size_t i = 0; i < kids.size(); ++i) {
    UiRect* r = kids[i]->get<UiRect>();
    if (!r) continue;
    // Centres the strip on the window. With four children 110 apart and offset 0, child 2 sits at
    // 0 and fully opaque, while child 1 at -110 is past the 88 pixel fade and invisible.
    const float y = std::fmod(static_cast<float>(i) * spacing + offset_, length) - length / 2;
    r->position = {0, y};
    // There is no clipping: a symbol fades out as it leaves the window.
    if (Image* img = kids[i]->get<Image>()) img->color.a = std::fmax(0.0f, 1.0f - std::fabs(y) / (spacing * 0.8f));
  }
}

}  // namespace sky
