#pragma once
// The audio device of the headless mode and of machines without sound: nothing is heard, but
// voices start, run for their clip's length (scaled by pitch, held while the listener is paused)
// and end, so "is it playing?" answers as it would with a real device.
#include <algorithm>
#include <vector>

#include "engine/audio/audio_device.hpp"

namespace sky {

class NullAudioDevice final : public AudioDevice {
 public:
  static constexpr int kMaxVoices = 32;

  VoiceId play(ClipHandle clip, const VoiceParams& params) override;
  void stop(VoiceId voice) override;
  void stop_all() override { voices_.clear(); }
  bool is_playing(VoiceId voice) const override;
  void set_volume(VoiceId voice, float volume) override;
  void set_pitch(VoiceId voice, float pitch) override;
  void set_position(VoiceId voice, std::optional<glm::vec3> position) override;
  void set_listener(glm::vec3 position, glm::quat rotation) override {}
  void set_listener_paused(bool paused) override { paused_ = paused; }
  bool listener_paused() const override { return paused_; }
  void set_global_volume(float volume) override;
  float global_volume() const override { return global_volume_; }
  void update(float real_dt) override;
  bool audible() const override { return false; }

  // For tests: the clip and settings of a playing voice, or null.
  const VoiceParams* voice_params(VoiceId voice) const;
  int playing_count() const { return static_cast<int>(voices_.size()); }
  int playing_count(ClipHandle clip) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [clip](const Voice& v) { return v.clip == clip; }));
  }

 private:
  struct Voice {
    VoiceId id;
    ClipHandle clip;
    VoiceParams params;
    float remaining;  // seconds of clip left at pitch 1
  };
  Voice* find(VoiceId id);
  const Voice* find(VoiceId id) const;

  std::vector<Voice> voices_;
  VoiceId next_id_ = 1;
  bool paused_ = false;
  float global_volume_ = 1.0f;
};

}  // namespace sky
