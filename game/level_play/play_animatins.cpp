#include "game/level_play/play_animatins.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "game/level_play/ui_pop_in.hpp"

namespace sky {

void PlayAnimatins::bind(Binder<PlayAnimatins>& b) {
  b.field("UI", &PlayAnimatins::UI);
  b.field("TimeToAnimate", &PlayAnimatins::TimeToAnimate);
  b.field("i", &PlayAnimatins::i);
}

void PlayAnimatins::on_start() { start_routine(animate()); }

// Ten steps whatever the list holds: a list shorter than ten leaves the missing steps empty
// instead of reading past its end.
Routine PlayAnimatins::animate() {
  co_await WaitSeconds(TimeToAnimate);
  for (int step = 0; step < kSteps; ++step) {
    if (i >= 0 && i < static_cast<int>(UI.size())) playEntry(UI[static_cast<size_t>(i)].get());
    ++i;
    if (step + 1 < kSteps) co_await WaitSeconds(TimeToAnimate);
  }
  stop_all_routines();
}

void PlayAnimatins::playEntry(GameObject* entry) {
  if (!entry) return;
  if (auto* anim = entry->get<UiPopIn>()) anim->set_enabled(true);
  if (auto* sound = entry->get<AudioSource>()) sound->set_enabled(true);
}

}  // namespace sky
