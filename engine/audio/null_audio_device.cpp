/*
 * Imitates playback by counting down the clip seconds each voice has left. play() adds a voice,
 * update() removes those that have run out, and the setters look a voice up by id, so an id whose
 * voice has ended is ignored.
 */
#include "engine/audio/null_audio_device.hpp"

#include <algorithm>
#include <cmath>

namespace sky {

NullAudioDevice::Voice* NullAudioDevice::find(VoiceId id) {
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

const NullAudioDevice::Voice* NullAudioDevice::find(VoiceId id) const {
  return const_cast<NullAudioDevice*>(this)->find(id);
}

VoiceId NullAudioDevice::play(ClipHandle clip, const VoiceParams& params) {
  const float length = ClipRegistry::duration_seconds(clip);
  // A none or unknown handle has length 0 and gets no voice. When all slots are taken the new
  // request is refused and the running voices stay.
  if (length <= 0.0f || static_cast<int>(voices_.size()) >= kMaxVoices) return kNoVoice;
  Voice v{next_id_++, clip, params, length};
  // Finiteness is tested first because std::clamp would let NaN through.
  v.params.pitch = std::clamp(std::isfinite(params.pitch) ? params.pitch : 1.0f, 0.05f, 4.0f);
  v.params.volume = std::clamp(std::isfinite(params.volume) ? params.volume : 0.0f, 0.0f, 1.0f);
  // Keeps kNoVoice from being handed out as a real id when the counter comes round to it.
  if (next_id_ == kNoVoice) next_id_ = 1;
  voices_.push_back(v);
  return v.id;
}

void NullAudioDevice::stop(VoiceId voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool NullAudioDevice::is_playing(VoiceId voice) const { return voice != kNoVoice && find(voice) != nullptr; }

void NullAudioDevice::set_volume(VoiceId voice, float volume) {
  if (Voice* v = find(voice)) v->params.volume = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
}

void NullAudioDevice::set_pitch(VoiceId voice, float pitch) {
  if (Voice* v = find(voice)) v->params.pitch = std::clamp(std::isfinite(pitch) ? pitch : 1.0f, 0.05f, 4.0f);
}

void NullAudioDevice::set_position(VoiceId voice, std::optional<glm::vec3> position) {
  if (Voice* v = find(voice)) v->params.position = position;
}

void NullAudioDevice::set_global_volume(float volume) {
  global_volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
}

void NullAudioDevice::update(float real_dt) {
  // Written as a negation so that NaN is rejected along with zero and negative steps.
  if (!(real_dt > 0.0f)) return;
  for (Voice& v : voices_) {
    if (v.params.loop || (paused_ && !v.params.ignore_listener_pause)) continue;
    // At pitch 2, a 0.5 s step uses up 1 s of clip.
    v.remaining -= real_dt * v.params.pitch;
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.params.loop && v.remaining <= 0.0f; });
}

const VoiceParams* NullAudioDevice::voice_params(VoiceId voice) const {
  const Voice* v = find(voice);
  return v ? &v->params : nullptr;
}

}  // namespace sky
