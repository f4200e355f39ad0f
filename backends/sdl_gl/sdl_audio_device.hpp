#pragma once
// Sound through SDL2: an audio callback mixes the voices of an AudioMixer (registered clips) into
// the default output. Every call from the game locks the device briefly.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_mixer.hpp"

namespace sky {

class SdlAudioDevice final : public AudioDevice {
 public:
  // The default output, or, when there is none (no sound card, no server), a silent
  // NullAudioDevice after one log line: the game runs the same either way.
  static std::unique_ptr<AudioDevice> open();
  ~SdlAudioDevice() override;

  VoiceId play(ClipHandle clip, const VoiceParams& params) override;
  void stop(VoiceId voice) override;
  void stop_all() override;
  bool is_playing(VoiceId voice) const override;
  void set_volume(VoiceId voice, float volume) override;
  void set_pitch(VoiceId voice, float pitch) override;
  void set_position(VoiceId voice, std::optional<glm::vec3> position) override;
  void set_listener(glm::vec3 position, glm::quat rotation) override;
  void set_listener_paused(bool paused) override;
  bool listener_paused() const override;
  void set_global_volume(float volume) override;
  float global_volume() const override;
  bool audible() const override { return true; }

  int sample_rate() const { return mixer_->sample_rate(); }

 private:
  SdlAudioDevice() = default;
  static void callback(void* self, std::uint8_t* stream, int len);
  class Lock;

  std::uint32_t device_ = 0;
  std::unique_ptr<AudioMixer> mixer_;
};

}  // namespace sky
