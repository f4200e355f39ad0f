/*
 * Makes the sound a child object of its own, so it can stay inactive while the PlayVoice on the
 * parent counts the wait.
 */
#include "game/scene_flow/voice_over.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "game/scene_flow/play_voice.hpp"

namespace sky {

PlayVoice& add_voice_over(GameObject& on, const std::string& clip, float wait) {
  GameObject& sound = on.world().create_object(on.name() + "Voice", &on);
  auto& source = sound.add<AudioSource>(clip);
  source.play_on_awake = true;
  // Activation by PlayVoice is then what starts the clip.
  sound.set_active(false);
  auto& voice = on.add<PlayVoice>();
  voice.Sound1 = &sound;
  voice.waitForSound1 = wait;
  return voice;
}

}  // namespace sky
