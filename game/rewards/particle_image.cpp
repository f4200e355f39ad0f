/*
 * Animates child pictures as a burst computed from its age alone. Play resets the age, on_update
 * advances it, and place derives each child's position, opacity and turn from it, so no
 * per-picture state is kept.
 */
#include "game/rewards/particle_image.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_rect.hpp"

namespace sky {

void ParticleImage::bind(Binder<ParticleImage>& b) {
  b.op("Play", &ParticleImage::Play);
  b.field("playing", &ParticleImage::playing);
  b.field("playCount", &ParticleImage::playCount);
}

void ParticleImage::Play() {
  playing = true;
  ++playCount;
  age_ = 0;
  place(0);
}

void ParticleImage::on_enable() {
  // Otherwise the pictures go to the end of their flight, where they are fully transparent.
  if (playOnEnable) Play();
  else place(lifetime);
}

void ParticleImage::on_update() {
  if (!playing) return;
  // Unscaled time keeps the burst moving when game time is slowed or stopped.
  age_ += time().unscaled_delta_time();
  if (age_ >= lifetime) {
    playing = false;
    age_ = lifetime;
  }
  place(age_);
}

void ParticleImage::place(float age) {
  const auto& kids = game_object().children();
  // A lifetime of zero or less counts as finished, which avoids a division by zero.
  const float t = lifetime > 0 ? age / lifetime : 1;
  for (size_t i = 0; i < kids.size(); ++i) {
    GameObject* c = kids[i];
    UiRect* r = c->get<UiRect>();
    Image* img = c->get<Image>();
    if (!r || !img) continue;
    // Directions spread by the golden angle, speeds varied so the burst does not look like a ring.
    const float a = static_cast<float>(i) * 2.39996f;
    // Speeds lie between 55 and 100 percent of the setting: at 380, child 0 gets 209 and child 1
    // about 315.
    const float v = speed * (0.55f + 0.45f * std::fmod(static_cast<float>(i) * 0.618f, 1.0f));
    r->position = {std::cos(a) * v * age, std::sin(a) * v * age + 0.5f * gravity * age * age};
    // The fade is slow at first: opacity is still 0.75 at half the lifetime.
    img->color.a = playing ? 1.0f - t * t : 0.0f;
    img->rotation_degrees = a * 57.3f + age * 240.0f;
  }
}

}  // namespace sky
