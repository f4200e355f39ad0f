#include "engine/audio/audio_sync.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"

namespace sky {
namespace {
ClipHandle clip_of(const std::string& name) {
  if (name.empty()) return {};
  if (ClipHandle c = ClipRegistry::find(name)) return c;
  Log::once("clip:" + name, "no sound is registered as \"" + name + "\"");
  return {};
}
}  // namespace

void AudioSync::update(World& world, float real_dt) {
  device_.set_listener_paused(AudioListener::pause);
  device_.set_global_volume(AudioListener::volume);
  if (Camera* cam = Camera::drawn(world)) device_.set_listener(cam->transform().position(), cam->transform().rotation());

  // Sources that went away (at the end of the last frame) take their played voices with them;
  // their one-shots finish. Swept first, so a new source that takes a freed one's address
  // starts a track of its own.
  for (auto it = tracks_.begin(); it != tracks_.end();) {
    if (!it->second.source) {
      if (it->second.voice) device_.stop(it->second.voice);
      it = tracks_.erase(it);
    } else {
      ++it;
    }
  }
  for (AudioSource* s : world.components<AudioSource>()) {
    const GameObject& o = s->game_object();
    if (o.destroy_pending()) continue;
    auto [it, fresh] = tracks_.try_emplace(s);
    Track& t = it->second;
    if (fresh) t = Track{s};
    VoiceParams p;
    p.volume = s->volume;
    p.pitch = s->pitch;
    p.loop = s->loop;
    if (s->spatial) p.position = o.transform().position();
    const int one_shots = s->one_shot_count();
    const int plays = s->play_count() - one_shots;
    if (one_shots != t.seen_one_shots) {
      VoiceParams shot = p;
      shot.loop = false;
      shot.volume = s->volume * s->last_one_shot_volume();
      // Something firing fast asks for several shots in one frame; a few overlapping voices sound like it.
      const int n = std::min(one_shots - t.seen_one_shots, 3);
      for (int i = 0; i < n; ++i) device_.play(clip_of(s->last_one_shot()), shot);
      t.seen_one_shots = one_shots;
    }
    if (plays != t.seen_plays) {
      if (t.voice) device_.stop(t.voice);
      t.voice = s->is_playing() ? device_.play(clip_of(s->clip), p) : kNoVoice;
      t.seen_plays = plays;
    } else if (t.voice && !s->is_playing()) {
      device_.stop(t.voice);
      t.voice = kNoVoice;
    } else if (t.voice) {
      device_.set_volume(t.voice, p.volume);
      device_.set_pitch(t.voice, p.pitch);
      if (p.position) device_.set_position(t.voice, p.position);
    }
  }
  device_.update(real_dt);
}

}  // namespace sky
