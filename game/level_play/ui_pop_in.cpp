/*
 * Scales the UiRect on its own object linearly up to full size; running_ marks that full_size_
 * holds the size to return to.
 */
#include "game/level_play/ui_pop_in.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/ui_rect.hpp"

namespace sky {

void UiPopIn::on_enable() {
  UiRect* r = game_object().get<UiRect>();
  if (!r) return;
  // During a run the rect is still shrunk, so its size must not be taken as the full one.
  if (!running_) full_size_ = r->size;
  running_ = true;
  elapsed_ = 0;
  r->size = full_size_ * kStartScale;
}

void UiPopIn::on_update() {
  UiRect* r = game_object().get<UiRect>();
  if (!running_ || !r) return;
  elapsed_ += time().delta_time();
  const float t = std::min(1.0f, elapsed_ / kSeconds);
  // At 0.125 s t is 0.5 and the factor is 0.8.
  r->size = full_size_ * (kStartScale + (1 - kStartScale) * t);
  if (t >= 1) running_ = false;
}

// Switched off halfway, the picture keeps its full size.
void UiPopIn::on_disable() {
  if (UiRect* r = game_object().get<UiRect>(); r && running_) r->size = full_size_;
  running_ = false;
}

}  // namespace sky
