#include "game/content/sounds/voice_sounds.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/clip_registry.hpp"
#include "game/content/sounds/synth_noise.hpp"

namespace sky {
namespace {

constexpr float kPi = 3.14159265359f;

// A two-pole resonator: one vowel formant.
class Resonator {
 public:
  void tune(float hz, float bandwidth, float rate) {
    const float r = std::exp(-kPi * bandwidth / rate);
    b1_ = 2 * r * std::cos(2 * kPi * hz / rate);
    b2_ = -r * r;
    gain_ = 1 - r;
  }
  float process(float x) {
    const float y = gain_ * x + b1_ * y1_ + b2_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  float b1_ = 0, b2_ = 0, gain_ = 0, y1_ = 0, y2_ = 0;
};

// First and second formants of a few vowels, in Hz.
struct Vowel {
  float f1, f2;
};
constexpr Vowel kA{730, 1090}, kE{530, 1840}, kI{300, 2250}, kO{570, 840}, kU{320, 900};

// One syllable: an optional hissed or stopped consonant, then a voiced vowel.
struct Syllable {
  float start;    // seconds into the clip
  float length;   // of the vowel
  Vowel vowel;
  float pitch;    // Hz at the start of the vowel; it falls a little to the end
  float hiss;     // consonant noise before the vowel (0: none)
};

struct Call {
  const char* name;
  float seconds;
  std::vector<Syllable> syllables;
};

std::vector<float> speak(const Call& call, int rate) {
  const std::size_t n = static_cast<std::size_t>(std::lround(call.seconds * static_cast<float>(rate)));
  std::vector<float> out(n, 0.0f);
  SynthNoise noise(0x2545f491u);
  for (const Syllable& s : call.syllables) {
    Resonator f1, f2;
    f1.tune(s.vowel.f1, 90, static_cast<float>(rate));
    f2.tune(s.vowel.f2, 120, static_cast<float>(rate));
    const float hiss_len = s.hiss > 0 ? 0.05f : 0.0f;
    const std::size_t begin = static_cast<std::size_t>(s.start * static_cast<float>(rate));
    const std::size_t total = static_cast<std::size_t>((hiss_len + s.length) * static_cast<float>(rate));
    float phase = 0;
    for (std::size_t i = 0; i < total && begin + i < n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(rate);
      float x = 0;
      if (t < hiss_len) {
        x = noise.next() * s.hiss * std::sin(kPi * t / hiss_len);
      } else {
        const float v = (t - hiss_len) / s.length;  // 0..1 through the vowel
        const float pitch = s.pitch * (1.0f - 0.12f * v);
        phase += pitch / static_cast<float>(rate);
        phase -= std::floor(phase);
        const float buzz = 1.0f - 2.0f * phase;  // glottal saw
        const float envelope = std::min(1.0f, v * 12.0f) * std::min(1.0f, (1.0f - v) * 6.0f);
        x = (f1.process(buzz) * 1.0f + f2.process(buzz) * 0.6f) * envelope * 4.0f;
      }
      out[begin + i] += x;
    }
  }
  // The radio: a narrow band (two one-pole sections), a little static, then a soft clip.
  float lp = 0, hp_in = 0, hp = 0;
  const float a_lp = 1.0f - std::exp(-2 * kPi * 3000.0f / static_cast<float>(rate));
  const float a_hp = std::exp(-2 * kPi * 300.0f / static_cast<float>(rate));
  float peak = 1e-6f;
  for (float& v : out) {
    v += noise.next() * 0.02f;
    lp += a_lp * (v - lp);
    hp = a_hp * (hp + lp - hp_in);
    hp_in = lp;
    v = std::tanh(hp * 2.0f);
    peak = std::max(peak, std::abs(v));
  }
  for (float& v : out) v *= 0.8f / peak;
  return out;
}

const std::vector<Call>& calls() {
  static const std::vector<Call> kCalls = {
      // "Pilot, your aircraft is ready."
      {"voice_ready", 1.6f,
       {{0.05f, 0.14f, kI, 150, 0.3f}, {0.25f, 0.12f, kO, 140, 0},    {0.45f, 0.10f, kU, 145, 0.2f},
        {0.62f, 0.16f, kE, 150, 0},    {0.85f, 0.12f, kA, 140, 0.5f}, {1.05f, 0.12f, kE, 135, 0.4f},
        {1.24f, 0.22f, kI, 125, 0}}},
      // "Engines up, weapons hot."
      {"voice_engines", 1.4f,
       {{0.05f, 0.14f, kE, 145, 0},    {0.24f, 0.12f, kI, 150, 0.4f}, {0.44f, 0.16f, kA, 140, 0},
        {0.70f, 0.12f, kE, 150, 0.3f}, {0.88f, 0.12f, kU, 140, 0.4f}, {1.06f, 0.24f, kO, 130, 0.6f}}},
      // "Go, go, go!"
      {"voice_go", 1.0f, {{0.05f, 0.18f, kO, 165, 0.2f}, {0.35f, 0.18f, kO, 165, 0.2f}, {0.65f, 0.26f, kO, 150, 0.2f}}},
      // "Follow the ring."
      {"voice_follow", 1.1f,
       {{0.05f, 0.12f, kA, 145, 0.5f}, {0.22f, 0.14f, kO, 140, 0}, {0.45f, 0.10f, kE, 140, 0.3f},
        {0.62f, 0.30f, kI, 130, 0.3f}}},
      // "Fire at will."
      {"voice_fire", 1.0f,
       {{0.05f, 0.16f, kA, 150, 0.6f}, {0.32f, 0.10f, kA, 145, 0.3f}, {0.52f, 0.30f, kI, 130, 0.3f}}},
  };
  return kCalls;
}

}  // namespace

void register_voice_sounds() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const Call& c : calls()) {
    ClipDesc d;
    d.seconds = c.seconds;
    d.synthesize = [&c](int sample_rate) { return speak(c, sample_rate > 0 ? sample_rate : 44100); };
    ClipRegistry::add(c.name, std::move(d));
  }
}

}  // namespace sky
