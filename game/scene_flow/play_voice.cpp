/*
 * Chains three routines, each starting the next as its last step, so every wait counts from the
 * end of the one before. Waits of 2, 3 and 4 turn the sounds on at 2, 5 and 9 seconds.
 */
#include "game/scene_flow/play_voice.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/game_object.hpp"

namespace sky {

void PlayVoice::bind(Binder<PlayVoice>& b) {
  b.field("Sound1", &PlayVoice::Sound1);
  b.field("Sound2", &PlayVoice::Sound2);
  b.field("Sound3", &PlayVoice::Sound3);
  b.field("waitForSound1", &PlayVoice::waitForSound1);
  b.field("waitForSound2", &PlayVoice::waitForSound2);
  b.field("waitForSound3", &PlayVoice::waitForSound3);
}

void PlayVoice::on_start() { start_routine(Voice1()); }

Routine PlayVoice::Voice1() {
  co_await WaitSeconds(waitForSound1);
  // An empty slot is skipped but its wait still delays the sounds after it.
  if (Sound1) Sound1->set_active(true);
  start_routine(Voice2());
}

Routine PlayVoice::Voice2() {
  co_await WaitSeconds(waitForSound2);
  if (Sound2) Sound2->set_active(true);
  start_routine(Voice3());
}

Routine PlayVoice::Voice3() {
  co_await WaitSeconds(waitForSound3);
  if (Sound3) Sound3->set_active(true);
}

}  // namespace sky
