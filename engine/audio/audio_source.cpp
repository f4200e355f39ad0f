/*
 * Records play requests as a flag and counters without making any sound; AudioSync compares the
 * counters with those it last saw and starts voices for the difference.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/clip_registry.hpp"
#include "engine/audio/played_sounds.hpp"
#include "engine/core/world.hpp"

namespace sky {

bool AudioListener::pause = false;
float AudioListener::volume = 1;

void AudioSource::play() {
  playing_ = true;
  ++play_count_;
  PlayedSounds::count(clip);
}

void AudioSource::stop() { playing_ = false; }

void AudioSource::play_one_shot(const std::string& c, float volume_scale) {
  last_one_shot_ = c;
  last_one_shot_volume_ = volume_scale;
  ++one_shot_count_;
  // Counts one-shots too; AudioSync subtracts one_shot_count_ to get the plain plays.
  ++play_count_;
  PlayedSounds::count(c);
}

AudioSource& AudioSource::play_detached() {
  // A little past the clip's end, so the last samples are never cut by the destroy.
  constexpr float kTailSeconds = 0.1f;
  World& w = world();
  GameObject& o = w.create_object("DetachedSound");
  o.transform().set_position(transform().position());
  auto& copy = o.add<AudioSource>(clip);
  copy.volume = volume;
  copy.pitch = pitch;
  copy.spatial = spatial;
  copy.play();
  // A 1 s clip at pitch 0.5 lasts 2 s. The floor matches the mixer's lowest pitch and avoids
  // dividing by zero.
  const float seconds = ClipRegistry::duration_seconds(ClipRegistry::find(clip)) / std::max(pitch, 0.05f);
  w.destroy(&o, seconds + kTailSeconds);
  return copy;
}

void AudioSource::on_enable() {
  if (play_on_awake) play();
}

}  // namespace sky
