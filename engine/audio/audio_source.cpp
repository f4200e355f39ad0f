#include "engine/audio/audio_source.hpp"

namespace sky {

bool AudioListener::pause = false;
float AudioListener::volume = 1;

void AudioSource::play() {
  playing_ = true;
  ++play_count_;
}

void AudioSource::stop() { playing_ = false; }

void AudioSource::play_one_shot(const std::string& c, float volume_scale) {
  last_one_shot_ = c;
  last_one_shot_volume_ = volume_scale;
  ++one_shot_count_;
  ++play_count_;
}

void AudioSource::on_enable() {
  if (play_on_awake) play();
}

}  // namespace sky
