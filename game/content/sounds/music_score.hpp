#pragma once
// The background music as a list of notes over a loop: eight bars at 120 beats a minute over
// A minor, F, C and G (bass, pad, arpeggio and drums), scaled to a fixed peak. Any run of the
// loop can be rendered on its own, so the mixer makes the music a block at a time as it plays;
// rendered whole, it is the same samples.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/clip_stream.hpp"
#include "game/content/sounds/synth_noise.hpp"

namespace sky {

class MusicScore final : public ClipStream {
 public:
  // `length` samples at `rate`; the loudest sample comes out at `peak`. Renders the loop once
  // to find its loudest sample (what synthesising it whole costs, without keeping it).
  MusicScore(int rate, std::size_t length, float peak);

  std::size_t size() const override { return length_; }
  void render(std::size_t first, float* out, std::size_t count) const override;

 private:
  enum class Voice : std::uint8_t { Pad, Bass, Arpeggio, Hat, Kick, Snare };
  struct Note {
    Voice voice;
    float hz = 0;
    std::size_t first = 0, length = 0;  // in samples; a tail past the loop's end wraps to its start
    SynthNoise noise{1};                // hats and snares: their noise from this state on
    std::size_t noise_samples = 0;
  };

  void add_note(Voice voice, float hz, float start, float seconds, SynthNoise* noise, float noise_seconds);
  // Adds the notes' unscaled sound over [first, first + count) of the loop to `out`.
  void mix_notes(std::size_t first, float* out, std::size_t count) const;
  // Adds samples [k0, k1) of one note into out[0..].
  void add_span(const Note& n, std::size_t k0, std::size_t k1, float* out) const;

  int rate_;
  std::size_t length_;
  std::vector<Note> notes_;
  float scale_ = 1.0f;
};

}  // namespace sky
