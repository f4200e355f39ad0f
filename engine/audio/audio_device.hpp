#pragma once
// What audio sources play through. A voice is one playing clip; its id stays valid (and simply
// stops answering) after the voice ends. All calls come from the main thread.
#include <cstdint>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/clip_registry.hpp"

namespace sky {

using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

struct VoiceParams {
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback speed: 2 is an octave up (clamped to 0.05..4)
  bool loop = false;
  // Set: a sound in the world, fading with distance from the listener and panned to its side.
  // Unset: a 2D sound (UI, music) at full volume in both ears.
  std::optional<glm::vec3> position;
  float min_distance = 5.0f;    // full volume up to here (metres)
  float max_distance = 500.0f;  // silent past here
  // Keeps playing while the listener is paused (a pause menu's clicks and music).
  bool ignore_listener_pause = false;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Starts a voice; kNoVoice when the clip is none or too many voices play already.
  virtual VoiceId play(ClipHandle clip, const VoiceParams& params) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void stop_all() = 0;
  virtual bool is_playing(VoiceId voice) const = 0;
  virtual void set_volume(VoiceId voice, float volume) = 0;
  virtual void set_pitch(VoiceId voice, float pitch) = 0;
  virtual void set_position(VoiceId voice, std::optional<glm::vec3> position) = 0;

  // The ears: where they are and which way they face (right is rotation * (1, 0, 0)).
  virtual void set_listener(glm::vec3 position, glm::quat rotation) = 0;
  // Paused: every voice without ignore_listener_pause holds its place, silent, until unpaused.
  virtual void set_listener_paused(bool paused) = 0;
  virtual bool listener_paused() const = 0;
  // The master volume, 0..1, over everything.
  virtual void set_global_volume(float volume) = 0;
  virtual float global_volume() const = 0;

  // Once a frame with the real time that passed: lets a device retire finished voices.
  virtual void update(float real_dt) {}
  // False when nothing can be heard (no device, headless).
  virtual bool audible() const = 0;
};

}  // namespace sky
