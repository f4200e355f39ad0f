#include "game/scene_flow/play_voice.hpp"

#include <algorithm>

#include "engine/core/bindings.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace sky {

void PlayVoice::bind(Binder<PlayVoice>& b) {
  b.field("Sound1", &PlayVoice::Sound1);
  b.field("Sound2", &PlayVoice::Sound2);
  b.field("Sound3", &PlayVoice::Sound3);
  b.field("waitForSound1", &PlayVoice::waitForSound1);
  b.field("waitForSound2", &PlayVoice::waitForSound2);
  b.field("waitForSound3", &PlayVoice::waitForSound3);
}

void PlayVoice::on_start() {
  started_ = true;
  start_stage();
}

// The first showing is left to on_start; a later one picks up the sound still waited for.
void PlayVoice::on_enable() {
  if (started_ && next_ < kSounds && !world().routines().running(running_)) start_stage();
}

// Only a hidden object stops the wait; a behaviour merely switched off keeps its routine.
void PlayVoice::on_disable() {
  if (started_ && next_ < kSounds && !game_object().active_in_hierarchy()) served_ += time().time() - wait_began_;
}

void PlayVoice::start_stage() {
  wait_began_ = time().time();
  if (next_ < kSounds) running_ = start_routine(Voice(next_));
}

double PlayVoice::wait_left(float wait) { return std::max(0.0, wait - served_); }

Routine PlayVoice::Voice(int n) {
  const float waits[kSounds] = {waitForSound1, waitForSound2, waitForSound3};
  co_await WaitSeconds(wait_left(waits[n]));
  GameObject* const sounds[kSounds] = {Sound1, Sound2, Sound3};
  if (sounds[n]) sounds[n]->set_active(true);
  next_ = n + 1, served_ = 0;
  start_stage();
}

}  // namespace sky
