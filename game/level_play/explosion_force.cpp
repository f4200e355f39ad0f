/*
 * Plays out one explosion entirely in on_start: it schedules its own removal, plays a varied
 * sound, pushes nearby bodies and trims the health bar if the player is close.
 */
#include "game/level_play/explosion_force.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "game/level_play/flight_kit_links.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {

void explosionForce::bind(Binder<explosionForce>& b) {
  b.field("radius", &explosionForce::radius);
  b.field("power", &explosionForce::power);
  b.field("waitTime", &explosionForce::waitTime);
  b.field("damage", &explosionForce::damage);
  b.field("explodeSounds", &explosionForce::explodeSounds);
  b.field("myrotation", &explosionForce::myrotation);
  b.field("myaudio", &explosionForce::myaudio);
}

int explosionForce::pick_sound(World& w, size_t count) {
  if (count == 0) return -1;
  if (count == 1) return 0;
  // With four sounds this gives 1, 2 or 3, leaving out index 0.
  return w.random_range(1, static_cast<int>(count));
}

void explosionForce::on_start() {
  transform().set_euler_angles(myrotation);
  myaudio = game_object().get<AudioSource>();
  // Removal comes waitTime seconds later, so the rest of on_start can still use the object.
  world().destroy(&game_object(), waitTime);

  const int a = pick_sound(world(), explodeSounds.size());
  if (a >= 0 && myaudio) {
    // Must be a copy: slot a is overwritten below before this name goes into slot 0.
    const std::string clip = explodeSounds[static_cast<size_t>(a)];
    myaudio->clip = clip;
    myaudio->pitch = 0.9f + 0.1f * world().random_range(0.0f, 1.0f);
    if (keys::Sound.get(world().store()) == 1) myaudio->play();
    // The sound just played moves to the front, out of the next pick's range.
    explodeSounds[static_cast<size_t>(a)] = explodeSounds[0];
    explodeSounds[0] = clip;
  }

  const glm::vec3 centre = transform().position();
  GameObject* player = world().find_with_tag("Player");
  // With no player the huge distance makes the closeness test below fail.
  const float d = player ? glm::distance(centre, player->transform().position()) : 1e9f;
  const int pushed = push_bodies_in_radius(world(), centre, radius, power, 3.0f);
  // Ten pushed colliders take 0.0005 off the bar's fill.
  if (d < 5 && pushed > 0)
    if (GameObject* bar = world().find_with_tag("HealthBar"))
      if (Image* img = bar->get<Image>()) img->fill_amount -= 0.00005f * static_cast<float>(pushed);
}

}  // namespace sky
