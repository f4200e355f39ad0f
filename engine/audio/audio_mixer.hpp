#pragma once
// Mixes the playing voices into a stereo float stream. Not thread-safe: a device that mixes on an
// audio thread locks around every call. Holds the same rules as AudioDevice (listener pause,
// distance fading, global volume), so the SDL device and the tests share one implementation.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/clip_stream.hpp"

namespace sky {

class AudioMixer {
 public:
  static constexpr int kMaxVoices = 32;

  // Mixes at `sample_rate`. Each clip held whole is synthesised the first time it plays (the
  // game's sounds are about 40 ms of work and 1.6 MiB at 44.1 kHz, and a level plays only some
  // of them); a long clip that offers a stream is made as it plays.
  explicit AudioMixer(int sample_rate);

  int sample_rate() const { return rate_; }
  // The clip's length; for one not made yet, what its registered duration gives.
  std::size_t clip_samples(ClipHandle clip) const;

  // Whether the clip is known to the mixer, held whole and not made yet. A device that mixes on
  // another thread makes the samples (make_samples touches no mixer state) outside its lock and
  // hands them over with give_samples before play; play makes them itself otherwise, and learns
  // of clips registered after the mixer was made.
  bool needs_samples(ClipHandle clip) const;
  static std::vector<std::int16_t> make_samples(ClipHandle clip, int sample_rate);
  // Ignored unless needs_samples(clip).
  void give_samples(ClipHandle clip, std::vector<std::int16_t> samples);

  VoiceId play(ClipHandle clip, const VoiceParams& params);
  void stop(VoiceId voice);
  void stop_all();
  bool is_playing(VoiceId voice) const;
  void set_volume(VoiceId voice, float volume);
  void set_pitch(VoiceId voice, float pitch);
  void set_position(VoiceId voice, std::optional<glm::vec3> position);
  int playing_count() const;

  void set_listener(glm::vec3 position, glm::quat rotation);
  void set_listener_paused(bool paused) { listener_paused_ = paused; }
  bool listener_paused() const { return listener_paused_; }
  void set_global_volume(float volume);
  float global_volume() const { return global_volume_; }

  // Writes `frames` interleaved stereo frames (left, right) and advances the voices.
  void mix(float* out, int frames);

  // Left and right gain a voice would get now (distance, pan, volume, pause; not global volume).
  std::array<float, 2> voice_gains(VoiceId voice) const;

 private:
  struct Voice {
    VoiceId id = kNoVoice;
    ClipHandle clip;
    VoiceParams params;
    double cursor = 0;  // in samples of the clip
    float gain_l = 0, gain_r = 0;  // what the last mix used, ramped toward the target
    bool fresh = true;
  };

  Voice* find(VoiceId id);
  const Voice* find(VoiceId id) const;
  std::array<float, 2> target_gains(const Voice& v) const;
  // A clip held whole, or made as it plays a window of samples at a time.
  struct Clip {
    std::vector<std::int16_t> samples;  // the whole clip, or the stream's current window
    std::unique_ptr<ClipStream> stream;
    std::size_t length = 0;
    std::size_t window_first = 0;       // the clip's sample at samples[0] when streamed
    bool made = true;                   // false for a whole clip whose samples are not made yet
  };
  static constexpr std::size_t kStreamWindow = 4096;  // samples made at a time: about 0.1 s

  // Learns the clips registered since the last call (none of them made yet).
  void add_new_clips();
  std::int16_t sample(Clip& clip, std::size_t i);

  int rate_;
  // By handle index, [0] stays empty. 16-bit samples (full scale is 1.0): the player cannot hear
  // the difference from floats, and the game's clips take half the memory (3 MiB less).
  std::vector<Clip> clips_;
  std::vector<float> stream_scratch_;
  std::array<Voice, kMaxVoices> voices_{};
  VoiceId next_id_ = 1;
  glm::vec3 listener_pos_{0.0f};
  glm::quat listener_rot_{1, 0, 0, 0};
  bool listener_paused_ = false;
  float global_volume_ = 1.0f;
};

}  // namespace sky
