#pragma once
// Keeps an audio device in step with the world's audio sources once per frame: new plays start
// voices, stopped or destroyed sources end theirs, volume, pitch and place follow the source,
// and the listener's pause and global volume follow the class-wide listener settings.
#include <map>

#include "engine/audio/audio_device.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class World;
class AudioSource;

class AudioSync {
 public:
  explicit AudioSync(AudioDevice& device) : device_(device) {}
  void update(World& world, float real_dt);

 private:
  struct Track {
    Ref<AudioSource> source;
    VoiceId voice = kNoVoice;  // the looping or played clip; one-shots run to their end alone
    int seen_plays = 0, seen_one_shots = 0;
  };
  AudioDevice& device_;
  std::map<const AudioSource*, Track> tracks_;
};

}  // namespace sky
