/*
 * Mixes the playing voices into interleaved stereo floats. play makes sure the clip has samples
 * and claims a free slot in a fixed array, the setters change that slot's settings, and mix reads
 * each slot through sample, resampling by pitch and ramping toward target_gains. A slot is free
 * exactly when its id is kNoVoice, so ending a voice only clears its id, and later calls with that
 * id find nothing. Clips are kept as 16-bit samples, either whole or as one window refilled from a
 * stream.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>


namespace sky {
namespace {
// std::clamp returns a NaN unchanged, so non-finite input is replaced first: a bad volume becomes
// silence, a bad pitch normal speed.
float clamp01(float v) { return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f); }
float clamp_pitch(float p) { return std::clamp(std::isfinite(p) ? p : 1.0f, 0.05f, 4.0f); }

constexpr float kSampleScale = 32767.0f;

std::int16_t to_sample(float x) {
  // Scaling by 32767 on both sides keeps the range symmetric: -1 becomes -32767, and -32768 is
  // never produced.
  const float v = std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0.0f;
  return static_cast<std::int16_t>(std::lround(v * kSampleScale));
}

std::vector<std::int16_t> to_samples(const std::vector<float>& clip) {
  std::vector<std::int16_t> out(clip.size());
  std::transform(clip.begin(), clip.end(), out.begin(), to_sample);
  return out;
}
}  // namespace

AudioMixer::AudioMixer(int sample_rate) : rate_(sample_rate > 0 ? sample_rate : 44100) { add_new_clips(); }

void AudioMixer::add_new_clips() {
  // One more than the count, because index 0 stands for no clip: 12 registered clips need 13
  // entries.
  const auto registered = static_cast<std::size_t>(ClipRegistry::count()) + 1;
  if (clips_.empty()) clips_.emplace_back();
  while (clips_.size() < registered) {
    const ClipHandle handle{static_cast<std::uint16_t>(clips_.size())};
    Clip& c = clips_.emplace_back();
    c.stream = ClipRegistry::stream(handle, rate_);
    if (c.stream) {
      c.length = c.stream->size();
      // Puts the window past every valid index, so the first read misses and renders.
      c.window_first = c.length;  // nothing made yet
    } else {
      // An estimate from the registered duration; give_samples replaces it with the real size.
      c.length = static_cast<std::size_t>(std::lround(ClipRegistry::duration_seconds(handle) * static_cast<float>(rate_)));
      c.made = false;
    }
  }
}

bool AudioMixer::needs_samples(ClipHandle clip) const {
  return clip.valid() && clip.index < clips_.size() && !clips_[clip.index].made;
}

std::vector<std::int16_t> AudioMixer::make_samples(ClipHandle clip, int sample_rate) {
  return to_samples(ClipRegistry::synthesize(clip, sample_rate));
}

void AudioMixer::give_samples(ClipHandle clip, std::vector<std::int16_t> samples) {
  // Also keeps a second delivery from replacing samples that voices may already be reading.
  if (!needs_samples(clip)) return;
  Clip& c = clips_[clip.index];
  c.samples = std::move(samples);
  c.length = c.samples.size();
  c.made = true;
}

std::size_t AudioMixer::clip_samples(ClipHandle clip) const {
  return clip.valid() && clip.index < clips_.size() ? clips_[clip.index].length : 0;
}

std::int16_t AudioMixer::sample(Clip& clip, std::size_t i) {
  if (!clip.stream) return clip.samples[i];
  // Needs i < clip.length. A miss renders a window starting at i, cut at the clip's end: with
  // 10000 samples and i = 8192, count is 1808.
  if (i < clip.window_first || i - clip.window_first >= clip.samples.size()) {
    const std::size_t count = std::min(kStreamWindow, clip.length - i);
    stream_scratch_.resize(count);
    clip.stream->render(i, stream_scratch_.data(), count);
    clip.samples.resize(count);
    std::transform(stream_scratch_.begin(), stream_scratch_.end(), clip.samples.begin(), to_sample);
    clip.window_first = i;
  }
  // Returned by value, since the next call may refill the window.
  return clip.samples[i - clip.window_first];
}

AudioMixer::Voice* AudioMixer::find(VoiceId id) {
  // Free slots carry kNoVoice, so searching for it would match one of them.
  if (id == kNoVoice) return nullptr;
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

const AudioMixer::Voice* AudioMixer::find(VoiceId id) const { return const_cast<AudioMixer*>(this)->find(id); }

VoiceId AudioMixer::play(ClipHandle clip, const VoiceParams& params) {
  if (clip.valid() && clip.index >= clips_.size()) add_new_clips();
  if (needs_samples(clip)) give_samples(clip, make_samples(clip, rate_));
  // Checked after the samples are made, when the length is no longer an estimate; this also turns
  // away none and unknown handles.
  if (clip_samples(clip) == 0) return kNoVoice;
  Voice* slot = nullptr;
  for (Voice& v : voices_)
    if (v.id == kNoVoice) {
      slot = &v;
      break;
    }
  if (!slot) return kNoVoice;
  slot->id = next_id_++;
  // Skips 0 when the counter wraps, as that id marks a free slot.
  if (next_id_ == kNoVoice) next_id_ = 1;
  slot->clip = clip;
  slot->params = params;
  slot->params.volume = clamp01(params.volume);
  slot->params.pitch = clamp_pitch(params.pitch);
  // Keeps both distances above zero, because target_gains divides by them.
  slot->params.min_distance = std::max(0.01f, params.min_distance);
  slot->params.max_distance = std::max(slot->params.min_distance, params.max_distance);
  slot->cursor = 0;
  slot->fresh = true;
  return slot->id;
}

void AudioMixer::stop(VoiceId voice) {
  if (Voice* v = find(voice)) v->id = kNoVoice;
}

void AudioMixer::stop_all() {
  for (Voice& v : voices_) v.id = kNoVoice;
}

bool AudioMixer::is_playing(VoiceId voice) const { return find(voice) != nullptr; }

int AudioMixer::playing_count() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != kNoVoice; }));
}

void AudioMixer::set_volume(VoiceId voice, float volume) {
  if (Voice* v = find(voice)) v->params.volume = clamp01(volume);
}

void AudioMixer::set_pitch(VoiceId voice, float pitch) {
  if (Voice* v = find(voice)) v->params.pitch = clamp_pitch(pitch);
}

void AudioMixer::set_position(VoiceId voice, std::optional<glm::vec3> position) {
  if (Voice* v = find(voice)) v->params.position = position;
}

void AudioMixer::set_listener(glm::vec3 position, glm::quat rotation) {
  listener_pos_ = position;
  // Unit length keeps the rotated right axis at length 1, and so the pan within its range.
  listener_rot_ = glm::normalize(rotation);
}

void AudioMixer::set_global_volume(float volume) { global_volume_ = clamp01(volume); }

std::array<float, 2> AudioMixer::target_gains(const Voice& v) const {
  if (listener_paused_ && !v.params.ignore_listener_pause) return {0.0f, 0.0f};
  float gain = v.params.volume;
  float pan = 0.0f;  // -1 left .. 1 right
  if (v.params.position) {
    const glm::vec3 to = *v.params.position - listener_pos_;
    const float d = glm::length(to);
    const float mn = v.params.min_distance, mx = v.params.max_distance;
    // Inverse-distance fall-off from min_distance, eased to silence over the last fifth before
    // max_distance so a sound never cuts off abruptly at the edge.
    gain *= mn / std::max(d, mn);
    // With min 5, max 500 and d = 450, the fall-off gives 5/450 = 0.011 and this halves it: (500 -
    // 450) / 100 = 0.5.
    gain *= std::clamp((mx - d) / (0.2f * mx), 0.0f, 1.0f);
    // The 0.7 leaves some sound in the far ear: fully to the right gives gains of about 0.33 and
    // 1.38. Within a millimetre the direction is meaningless, so the pan stays centred.
    if (d > 1e-3f) pan = glm::dot(to / d, listener_rot_ * glm::vec3(1, 0, 0)) * 0.7f;
  }
  // Equal-power pan keeps a sound passing from side to side at the same loudness.
  const float angle = (pan + 1.0f) * 0.25f * 3.14159265f;
  // The factor is the square root of 2, so a centred sound has exactly its own gain in each ear.
  return {gain * std::cos(angle) * 1.41421356f, gain * std::sin(angle) * 1.41421356f};
}

std::array<float, 2> AudioMixer::voice_gains(VoiceId voice) const {
  const Voice* v = find(voice);
  return v ? target_gains(*v) : std::array<float, 2>{0.0f, 0.0f};
}

void AudioMixer::mix(float* out, int frames) {
  std::fill(out, out + 2 * std::max(frames, 0), 0.0f);
  if (frames <= 0) return;
  for (Voice& v : voices_) {
    if (v.id == kNoVoice) continue;
    const bool held = listener_paused_ && !v.params.ignore_listener_pause;
    if (held) {
      v.gain_l = v.gain_r = 0;  // resumes with a short fade-in from silence
      continue;
    }
    Clip& clip = clips_[v.clip.index];
    const double len = static_cast<double>(clip.length);
    const auto [tl, tr] = target_gains(v);
    // A new voice starts at its target, not at gains left in the slot by an earlier voice.
    if (v.fresh) {
      v.gain_l = tl;
      v.gain_r = tr;
      v.fresh = false;
    }
    // Ramp the gains across the buffer so volume and pan changes do not click.
    const float dl = (tl - v.gain_l) / static_cast<float>(frames), dr = (tr - v.gain_r) / static_cast<float>(frames);
    // Pitch alone sets the step, since clips are made at the mixer's own rate.
    const double step = v.params.pitch;
    float gl = v.gain_l, gr = v.gain_r;
    for (int f = 0; f < frames; ++f) {
      if (v.cursor >= len) {
        if (!v.params.loop) {
          v.id = kNoVoice;
          break;
        }
        // Keeps the fraction, so the loop stays in time: length 100 and cursor 100.5 give 0.5.
        // fmod also covers a step longer than the clip.
        v.cursor = std::fmod(v.cursor, len);
      }
      const auto i0 = static_cast<std::size_t>(v.cursor);
      // The last sample blends into the first when looping, otherwise into itself.
      const std::size_t i1 = i0 + 1 < clip.length ? i0 + 1 : (v.params.loop ? 0 : i0);
      const float frac = static_cast<float>(v.cursor - static_cast<double>(i0));
      const float a = sample(clip, i0), b = sample(clip, i1);
      // A cursor of 10.25 gives three quarters of sample 10 and one quarter of sample 11, scaled
      // back to -1..1.
      const float s = (a + (b - a) * frac) * (1.0f / kSampleScale);
      gl += dl;
      gr += dr;
      out[2 * f] += s * gl;
      out[2 * f + 1] += s * gr;
      v.cursor += step;
    }
    // Set outright, so rounding in the ramp does not carry into the next buffer.
    v.gain_l = tl;
    v.gain_r = tr;
    // Retires a voice that ended on the buffer's last frame now, not one mix later.
    if (v.id != kNoVoice && !v.params.loop && v.cursor >= len) v.id = kNoVoice;
  }
  // Master volume, then a soft knee above 0.8 so many voices at once saturate instead of clipping.
  for (int i = 0; i < 2 * frames; ++i) {
    const float x = out[i] * global_volume_;
    const float a = std::abs(x);
    // An input of 1.0 gives 0.8 + 0.2 * tanh(1) = 0.95; louder input approaches 1.
    out[i] = a <= 0.8f ? x : std::copysign(0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f), x);
  }
}

}  // namespace sky
