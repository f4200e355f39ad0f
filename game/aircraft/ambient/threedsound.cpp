/*
 * on_start adds an audio source to the object, and on_update compares the distance to the target
 * with the threshold and plays or stops that source.
 */
#include "game/aircraft/ambient/threedsound.hpp"

#include <glm/geometric.hpp>

#include "engine/audio/audio_source.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"

namespace sky {

void threedsound::bind(Binder<threedsound>& b) {
  b.field("targetObject", &threedsound::targetObject);
  b.field("distanceThreshold", &threedsound::distanceThreshold);
}

// The added source carries no clip: the scene gives the object its sound.
void threedsound::on_start() { source_ = &game_object().add<AudioSource>(); }

void threedsound::on_update() {
  AudioSource* s = source_.get();
  if (!s) return;
  if (!targetObject) {
    Log::once("threedsound.target." + game_object().name(),
              "threedsound on '" + game_object().name() + "' has no target object: it stays silent");
    // A sound that was playing when the target went missing has to be stopped here, as the
    // distance check below is not reached.
    if (s->is_playing()) s->stop();
    return;
  }
  const float d = glm::distance(transform().position(), targetObject->transform().position());
  if (d <= distanceThreshold) {
    // play() is called only on a silent source, so a running sound is not started anew every
    // frame; one that has ended within reach starts again.
    if (!s->is_playing()) s->play();
  } else if (s->is_playing()) {
    s->stop();
  }
}

}  // namespace sky
