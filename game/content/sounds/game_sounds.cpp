// The game's sounds, made from oscillators and filtered noise so no sound file ships. Mono float
// samples in [-1, 1]; looping clips join end to start without a click. Registered by name
// ("explosion", "gun"); audio sources and data files use the names.
//
// To add a sound: a synthesis function and a row in kSounds.
#include "game/content/sounds/game_sounds.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/clip_registry.hpp"
#include "game/content/sounds/music_score.hpp"
#include "game/content/sounds/synth_noise.hpp"
#include "game/content/sounds/synth_wave.hpp"

namespace sky {
namespace {

// One-pole low-pass; `cutoff` in Hz.
class LowPass {
 public:
  // Moves the output a fraction a of the way towards the input. At 44100 Hz a cutoff of 5000 gives
  // a of about 0.51, and 160 gives about 0.02. The cutoff is passed per sample, so callers can
  // sweep it.
  float process(float x, float cutoff, float rate) {
    const float a = 1.0f - std::exp(-kTwoPi * cutoff / rate);
    y_ += a * (x - y_);
    return y_;
  }

 private:
  // Carries the last output to the next call, so each filtered signal needs its own LowPass, fed
  // in sample order.
  float y_ = 0;
};

// Crossfades the last `fade` samples over the first ones, so the clip loops without a seam. The
// buffer must hold length + fade samples; it is cut to length.
void make_loop(std::vector<float>& s, std::size_t length) {
  // The subtraction is unsigned, so a buffer shorter than length would wrap to a huge fade. With
  // no spare samples the loop does not run and nothing is divided by zero.
  const std::size_t fade = s.size() - length;
  for (std::size_t i = 0; i < fade; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(fade);
    // Sample 0 becomes s[length], the one that naturally follows the last sample kept, so the jump
    // back is continuous. By the end of the fade the original start has taken over.
    s[i] = s[i] * t + s[length + i] * (1.0f - t);
  }
  s.resize(length);
}

// Scales the loudest sample to peak, up or down. The synthesis functions call it last, so the
// gains inside them set only the balance between layers.
void normalise(std::vector<float>& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::abs(v));
  // A silent or nearly silent buffer stays as it is, which avoids dividing by zero.
  if (m > 1e-6f)
    for (float& v : s) v *= peak / m;
}

// Layers a whine over two filtered copies of the same noise. It renders a quarter second more than
// asked, which make_loop then blends into the start.
std::vector<float> engine_hum(int rate, std::size_t n) {
  const std::size_t fade = samples_for(0.25f, rate);
  std::vector<float> s(n + fade);
  SynthNoise noise(7);
  LowPass rumble, hiss;
  const float r = static_cast<float>(rate);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / r;
    // At the table's length of 2 seconds these tones and the 3 Hz throb complete whole cycles, so
    // the crossfade blends them in phase. Other pitches or lengths may lose that.
    const float whine = 0.22f * std::sin(kTwoPi * 610.0f * t) + 0.08f * std::sin(kTwoPi * 1220.0f * t) +
                        0.05f * std::sin(kTwoPi * 1835.0f * t);
    const float w = noise.next();
    const float low = rumble.process(w, 160.0f, r) * 2.4f;
    const float air = hiss.process(w, 2600.0f, r) * 0.35f;
    const float throb = 0.85f + 0.15f * std::sin(kTwoPi * 3.0f * t);
    s[i] = (whine * 0.6f + low + air) * throb;
  }
  make_loop(s, n);
  // Comes after make_loop, since the blend can change the peak and the cut tail should not count.
  normalise(s, 0.7f);
  return s;
}

std::vector<float> rotor(int rate, std::size_t n) {
  const std::size_t fade = samples_for(0.1f, rate);
  std::vector<float> s(n + fade);
  SynthNoise noise(11);
  LowPass body, turbine;
  const float r = static_cast<float>(rate);
  // In the table's one-second clip this makes 16 whole passes, so the loop point falls on a blade
  // strike. A fractional count would break the rhythm at the seam.
  constexpr float kBladeRate = 16.0f;  // blade passes per second
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / r;
    const float beat = t * kBladeRate;
    // At t = 0.1 the beat is 1.6, so the last blade passed 0.6 / 16 = 0.0375 s ago.
    const float since = (beat - std::floor(beat)) / kBladeRate;  // seconds since the last blade
    const float env = std::exp(-since * 55.0f);
    const float w = noise.next();
    // The sine runs on since rather than t, so each thump starts from zero phase and sounds the
    // same. The noise filter runs on without a reset, and the envelope shapes its output.
    const float thump = body.process(w, 420.0f, r) * 3.2f * env + 0.5f * std::sin(kTwoPi * 62.0f * since) * env;
    const float whine = 0.05f * std::sin(kTwoPi * 880.0f * t) + turbine.process(w, 1800.0f, r) * 0.12f;
    s[i] = thump + whine;
  }
  make_loop(s, n);
  normalise(s, 0.75f);
  return s;
}

std::vector<float> gun(int rate, std::size_t n) {
  std::vector<float> s(n);
  SynthNoise noise(13);
  LowPass lp;
  const float r = static_cast<float>(rate);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / r;
    const float crack = noise.next() * std::exp(-t * 70.0f);
    // The pitch is the slope of the phase, 140 - 600t, so it falls from 140 Hz to about 32 Hz at
    // 0.18 s. Past about 0.23 s it would pass zero and rise again, so check this before
    // lengthening the clip.
    const float boom = std::sin(kTwoPi * (140.0f - 300.0f * t) * t) * std::exp(-t * 30.0f);
    s[i] = lp.process(crack, 5000.0f, r) * 1.2f + boom * 0.8f;
  }
  normalise(s, 0.85f);
  return s;
}

std::vector<float> missile(int rate, std::size_t n) {
  std::vector<float> s(n);
  SynthNoise noise(17);
  LowPass lp1, lp2;
  const float r = static_cast<float>(rate);
  // Taken from the sample count so that the release reaches zero at the clip's end whatever its
  // length. At 1.6 s the fade begins at 1.0 s.
  const float total = static_cast<float>(n) / r;
  for (std::size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / r;
    const float attack = std::min(1.0f, t / 0.05f);
    const float release = std::min(1.0f, (total - t) / 0.6f);
    const float cutoff = 500.0f + 2600.0f * std::exp(-t * 2.5f);
    const float w = noise.next();
    // Subtracting a lower low-pass from a higher one leaves the band between them. Both must get
    // the same w, or the low part would not cancel. The band slides down as the cutoff falls from
    // 3100 towards 500 Hz.
    const float band = lp1.process(w, cutoff, r) - lp2.process(w, cutoff * 0.3f, r);
    const float pop = t < 0.08f ? std::sin(kTwoPi * 90.0f * t) * (1.0f - t / 0.08f) : 0.0f;
    s[i] = (band * 2.0f + pop) * attack * release;
  }
  normalise(s, 0.8f);
  return s;
}

std::vector<float> explosion(int rate, std::size_t n) {
  std::vector<float> s(n);
  SynthNoise noise(19);
  LowPass lp, lp2;
  const float r = static_cast<float>(rate);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / r;
    // The 4 ms rise avoids a click at the start.
    const float env = std::exp(-t * 2.2f) * std::min(1.0f, t / 0.004f);
    const float cutoff = 180.0f + 2400.0f * std::exp(-t * 7.0f);
    const float w = noise.next();
    const float rumble = lp.process(w, cutoff, r) * 3.0f;
    // The pitch falls as 55 - 30t and would reach zero near 1.8 s, but by then the decay has made
    // the thump negligible.
    const float thump = std::sin(kTwoPi * (55.0f - 15.0f * t) * t) * std::exp(-t * 4.0f);
    // The first draw decides whether a crackle sounds, and a second sets its level only if it
    // does. A sample therefore uses two or three noise values, and moving the threshold also
    // changes the noise that follows.
    const float crackle = (noise.next() > 0.985f ? noise.next() : 0.0f) * std::exp(-t * 3.0f) * 0.6f;
    s[i] = lp2.process(rumble * env + thump * 0.9f + crackle, 4000.0f, r);
  }
  normalise(s, 0.95f);
  return s;
}

// Blends a sine with noise, where noise_mix runs from 0 for pure tone to 1 for pure noise. The
// decay is per second: 90 over a 0.06 s click leaves under half a percent.
std::vector<float> tone_blip(int rate, std::size_t n, float hz, float decay, std::uint32_t seed, float noise_mix) {
  std::vector<float> s(n);
  SynthNoise noise(seed);
  const float r = static_cast<float>(rate);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / r;
    s[i] = (std::sin(kTwoPi * hz * t) * (1.0f - noise_mix) + noise.next() * noise_mix) * std::exp(-t * decay);
  }
  normalise(s, 0.6f);
  return s;
}

// Notes played one after another: (midi note, start seconds, length seconds).
struct Note {
  int midi;
  // The length covers only the held part; jingle adds a release of 0.35 s after it.
  float start, length;
};

// Adds each note into one buffer, so notes may overlap or start together as chords. Brightness
// moves the tone from triangle at 0 to narrow square at 1.
template <std::size_t N>
std::vector<float> jingle(int rate, std::size_t n, const Note (&notes)[N], float brightness) {
  std::vector<float> s(n, 0.0f);
  const float r = static_cast<float>(rate);
  for (const Note& note : notes) {
    const float hz = midi_hz(note.midi);
    const std::size_t first = samples_for(note.start, rate);
    const std::size_t len = samples_for(note.length + 0.35f, rate);
    // The second test drops what would run past the buffer, so a note starting after the end adds
    // nothing.
    for (std::size_t k = 0; k < len && first + k < n; ++k) {
      const float t = static_cast<float>(k) / r;
      const float gate = t < note.length ? 1.0f : std::exp(-(t - note.length) * 10.0f);
      // Rises over 10 ms to avoid a click, then settles from full level towards 0.7 while held.
      // The gate fades it to about 3% by the end of the tail.
      const float env = std::min(1.0f, t / 0.01f) * gate * (0.7f + 0.3f * std::exp(-t * 6.0f));
      const float ph = hz * t;
      s[first + k] += (square(ph, 0.25f) * brightness + tri(ph) * (1.0f - brightness)) * env * 0.3f;
    }
  }
  normalise(s, 0.7f);
  return s;
}

constexpr float kMusicPeak = 0.6f;

// The background music, whole (the mixer streams it from its score instead).
std::vector<float> music(int rate, std::size_t n) {
  const MusicScore score(rate, n, kMusicPeak);
  std::vector<float> s(n);
  score.render(0, s.data(), n);
  return s;
}

std::unique_ptr<ClipStream> music_stream(int rate, std::size_t n) {
  return std::make_unique<MusicScore>(rate, n, kMusicPeak);
}

// Fixed notes, one function each, so the table below can name them.
std::vector<float> click(int rate, std::size_t n) { return tone_blip(rate, n, 1900.0f, 90.0f, 29, 0.3f); }
std::vector<float> spin_tick(int rate, std::size_t n) { return tone_blip(rate, n, 3200.0f, 160.0f, 31, 0.5f); }
std::vector<float> coin(int rate, std::size_t n) {
  const Note notes[] = {{83, 0.0f, 0.07f}, {88, 0.07f, 0.25f}};
  return jingle(rate, n, notes, 0.8f);
}
std::vector<float> warning(int rate, std::size_t n) {
  const Note notes[] = {{81, 0.0f, 0.12f}, {81, 0.25f, 0.12f}};
  return jingle(rate, n, notes, 0.9f);
}
// Two quick rising pips: a missile has locked on.
std::vector<float> lock_tone(int rate, std::size_t n) {
  const Note notes[] = {{88, 0.0f, 0.07f}, {93, 0.09f, 0.12f}};
  return jingle(rate, n, notes, 1.0f);
}
std::vector<float> level_complete(int rate, std::size_t n) {
  // The last three notes share a start and sound as a chord after the run up.
  const Note notes[] = {{72, 0.0f, 0.14f}, {76, 0.15f, 0.14f}, {79, 0.30f, 0.14f}, {84, 0.45f, 0.9f},
                        {79, 0.45f, 0.9f}, {76, 0.45f, 0.9f}};
  return jingle(rate, n, notes, 0.6f);
}
std::vector<float> game_over(int rate, std::size_t n) {
  // The last note with its release ends at 1.05 + 0.6 + 0.35 = 2.0 s, exactly the clip's length in
  // kSounds.
  const Note notes[] = {{67, 0.0f, 0.3f}, {63, 0.35f, 0.3f}, {60, 0.7f, 0.3f}, {55, 1.05f, 0.6f}};
  return jingle(rate, n, notes, 0.3f);
}

struct Sound {
  std::string_view name;
  float seconds;
  bool loops;
  std::vector<float> (*make)(int rate, std::size_t samples);
  // Long sounds are made as they play instead of held whole.
  std::unique_ptr<ClipStream> (*stream)(int rate, std::size_t samples) = nullptr;
};

constexpr Sound kSounds[] = {
    {"engine_hum", 2.0f, true, engine_hum},          // jet turbine
    {"rotor", 1.0f, true, rotor},                    // helicopter blades
    {"gun", 0.18f, false, gun},                      // one cannon shot
    {"missile", 1.6f, false, missile},               // launch and rocket motor
    {"explosion", 2.2f, false, explosion},
    {"click", 0.06f, false, click},                  // UI button
    {"coin", 0.45f, false, coin},                    // coins paid
    {"music_loop", 16.0f, true, music, music_stream},  // background music
    {"warning", 0.5f, false, warning},               // missile lock / low health beeps
    {"lock_tone", 0.25f, false, lock_tone},          // a missile has locked on
    {"level_complete", 1.9f, false, level_complete}, // short fanfare
    {"game_over", 2.0f, false, game_over},           // falling tones
    {"spin_tick", 0.03f, false, spin_tick},          // the wheel passing a slice
};

}  // namespace

void register_game_sounds() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const Sound& s : kSounds) {
    ClipDesc d;
    d.seconds = s.seconds;
    d.loops = s.loops;
    d.synthesize = [make = s.make, seconds = s.seconds](int sample_rate) {
      const int rate = sample_rate > 0 ? sample_rate : 44100;
      const std::size_t n = samples_for(seconds, rate);
      return n == 0 ? std::vector<float>{} : make(rate, n);
    };
    if (s.stream)
      d.stream = [stream = s.stream, seconds = s.seconds](int sample_rate) {
        const int rate = sample_rate > 0 ? sample_rate : 44100;
        const std::size_t n = samples_for(seconds, rate);
        return n == 0 ? nullptr : stream(rate, n);
      };
    ClipRegistry::add(std::string(s.name), std::move(d));
  }
}

}  // namespace sky
