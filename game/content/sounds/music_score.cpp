#include "game/content/sounds/music_score.hpp"

#include <algorithm>
#include <cmath>

#include "game/content/sounds/synth_wave.hpp"

namespace sky {

MusicScore::MusicScore(int rate, std::size_t length, float peak) : rate_(rate > 0 ? rate : 44100), length_(length) {
  if (length_ == 0) return;
  constexpr float kBeat = 0.5f;
  const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
  SynthNoise noise(23);
  for (int bar = 0; bar < 8; ++bar) {
    const int* chord = chords[(bar / 2) % 4];
    const float bar_start = static_cast<float>(bar) * 4.0f * kBeat;
    // Pad: a soft saw chord for the whole bar.
    for (int v = 0; v < 3; ++v) add_note(Voice::Pad, midi_hz(chord[v]), bar_start, 4.0f * kBeat, nullptr, 0.0f);
    for (int e = 0; e < 8; ++e) {
      const float t0 = bar_start + static_cast<float>(e) * kBeat * 0.5f;
      // Bass on every eighth: the root, an octave down on the off-beats; an arpeggio on the
      // chord tones; hats.
      add_note(Voice::Bass, midi_hz(chord[0] - 24 + (e % 2 ? 12 : 0)), t0, 0.24f, nullptr, 0.0f);
      add_note(Voice::Arpeggio, midi_hz(chord[e % 3] + 12), t0, 0.22f, nullptr, 0.0f);
      add_note(Voice::Hat, 0.0f, t0, 0.05f, &noise, 0.05f);
    }
    for (int beat = 0; beat < 4; ++beat) {
      const float t0 = bar_start + static_cast<float>(beat) * kBeat;
      if (beat % 2 == 0)
        add_note(Voice::Kick, 0.0f, t0, 0.3f, nullptr, 0.0f);
      else
        add_note(Voice::Snare, 0.0f, t0, 0.2f, &noise, 0.2f);
    }
  }
  std::vector<float> block(4096);
  float m = 0;
  for (std::size_t at = 0; at < length_; at += block.size()) {
    const std::size_t count = std::min(block.size(), length_ - at);
    std::fill(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count), 0.0f);
    mix_notes(at, block.data(), count);
    for (std::size_t i = 0; i < count; ++i) m = std::max(m, std::abs(block[i]));
  }
  if (m > 1e-6f) scale_ = peak / m;
}

void MusicScore::add_note(Voice voice, float hz, float start, float seconds, SynthNoise* noise, float noise_seconds) {
  Note n;
  n.voice = voice;
  n.hz = hz;
  n.first = samples_for(start, rate_) % length_;
  n.length = std::min(samples_for(seconds, rate_), length_);
  if (noise) {
    // The note's own noise is the next stretch of the shared source, drawn in the notes' order.
    n.noise = *noise;
    n.noise_samples = std::max<std::size_t>(1, samples_for(noise_seconds, rate_));
    for (std::size_t i = 0; i < n.noise_samples; ++i) noise->next();
  }
  notes_.push_back(n);
}

void MusicScore::render(std::size_t first, float* out, std::size_t count) const {
  std::fill(out, out + count, 0.0f);
  mix_notes(first, out, count);
  for (std::size_t i = 0; i < count; ++i) out[i] *= scale_;
}

void MusicScore::mix_notes(std::size_t first, float* out, std::size_t count) const {
  const std::size_t end = first + count;
  // Notes in the order they were written, so each sample sums them in the same order whatever
  // run it is rendered in.
  for (const Note& n : notes_) {
    const std::size_t a = n.first, b = n.first + n.length;
    const std::size_t lo = std::max(a, first), hi = std::min({b, length_, end});
    if (lo < hi) add_span(n, lo - a, hi - a, out + (lo - first));
    // A tail that runs past the end wraps to the start, so the loop point cannot be heard.
    if (b > length_) {
      const std::size_t wrapped_hi = std::min(b - length_, end);
      if (first < wrapped_hi) add_span(n, first + length_ - a, wrapped_hi + length_ - a, out);
    }
  }
}

void MusicScore::add_span(const Note& n, std::size_t k0, std::size_t k1, float* out) const {
  const float r = static_cast<float>(rate_);
  const float hz = n.hz;
  SynthNoise source = n.noise;
  std::size_t drawn = 0;  // noise values taken from `source`
  float value = 0.0f;
  // A hat or snare reads its noise at the sample its time falls on.
  auto noise_at = [&](float t) {
    const std::size_t i = std::min(n.noise_samples - 1, static_cast<std::size_t>(t * static_cast<float>(rate_)));
    for (; drawn <= i; ++drawn) value = source.next();
    return value;
  };
  for (std::size_t k = k0; k < k1; ++k, ++out) {
    const float t = static_cast<float>(k) / r;
    switch (n.voice) {
      case Voice::Pad: {
        const float env = std::min(1.0f, t / 0.15f) * std::min(1.0f, (2.0f - t) / 0.2f);
        *out += (saw(hz * t) * 0.3f + std::sin(kTwoPi * hz * t) * 0.7f) * env * 0.05f;
        break;
      }
      case Voice::Bass: *out += tri(hz * t) * std::exp(-t * 6.0f) * 0.22f; break;
      case Voice::Arpeggio: *out += square(hz * t, 0.3f) * std::exp(-t * 12.0f) * 0.05f; break;
      case Voice::Hat: *out += noise_at(t) * std::exp(-t * 90.0f) * 0.05f; break;
      case Voice::Kick:
        *out += std::sin(kTwoPi * (50.0f + 90.0f * std::exp(-t * 25.0f)) * t) * std::exp(-t * 9.0f) * 0.4f;
        break;
      case Voice::Snare:
        *out += (noise_at(t) * 0.7f + std::sin(kTwoPi * 190.0f * t) * 0.3f) * std::exp(-t * 18.0f) * 0.22f;
        break;
    }
  }
}

}  // namespace sky
