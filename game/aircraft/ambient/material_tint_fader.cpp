/*
 * Writes a blended colour into one material from a coroutine that fader() starts. on_start applies
 * the start colour, FadeRoutine moves it once a frame, and on_quit puts the start colour back.
 * Each write goes through set_colour, which copes with an empty material handle.
 */
#include "game/aircraft/ambient/material_tint_fader.hpp"

#include <algorithm>

#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/game_object.hpp"

namespace sky {


void MaterialTintFader::bind(Binder<MaterialTintFader>& b) {
  b.op("fader", &MaterialTintFader::fader);
  b.field("fadeInDuration", &MaterialTintFader::fadeInDuration);
  b.field("fadeOutDuration", &MaterialTintFader::fadeOutDuration);
  b.field("fadeCount", &MaterialTintFader::fadeCount);
  b.field_fn("alpha", [](MaterialTintFader& f) { return f.targetMaterial ? f.targetMaterial->color.a : 0.0f; });
}

void MaterialTintFader::on_destroy() {
  // A newer fader may have taken the static in on_created, so it is cleared only while it still
  // points here.
  if (instance == this) instance = nullptr;
}

void MaterialTintFader::set_colour(glm::vec4 c) {
  if (targetMaterial) targetMaterial->color = c;
  else Log::once("MaterialTintFader.material." + game_object().name(),
                 "MaterialTintFader on '" + game_object().name() + "' has no material: nothing is tinted");
}

void MaterialTintFader::on_start() {
  currentColor = startColor;
  set_colour(currentColor);
}

void MaterialTintFader::fader() { start_routine(FadeRoutine()); }

void MaterialTintFader::on_quit() { set_colour(startColor); }

Routine MaterialTintFader::FadeRoutine() {
  for (;;) {
    // The routine never resets fadeCount, so a fader() call after two pulses goes straight to the
    // target.
    if (fadeCount >= 2) {
      set_colour(targetColor);
      co_return;
    }
    currentColor = startColor;
    float t = 0;
    // With alpha 1 at the start and 0.5 at the target, this loop ends near 0.7; the next begins
    // near 0.5 and ends near 0.8.
    while (t < 0.6f) {
      t += time().delta_time() / fadeInDuration;
      set_colour(currentColor + (targetColor - currentColor) * std::clamp(t, 0.0f, 1.0f));
      co_await NextFrame{};
    }
    currentColor = targetColor;
    t = 0;
    while (t < 0.6f) {
      t += time().delta_time() / fadeOutDuration;
      set_colour(currentColor + (startColor - currentColor) * std::clamp(t, 0.0f, 1.0f));
      co_await NextFrame{};
    }
    fadeCount += 1;
  }
}

}  // namespace sky
