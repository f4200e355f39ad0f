#pragma once
// Plays a sound while a chosen object is within reach of this one and stops it once the object
// moves away (engine hum near a hangar, waves near a ship).
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class AudioSource;

class threedsound : public Behaviour {
 public:
  static constexpr const char* kClassName = "threedsound";

  Ref<GameObject> targetObject;
  float distanceThreshold = 7;  // world units; at exactly this distance the sound plays

  static void bind(Binder<threedsound>& b);
  void on_start() override;
  void on_update() override;

  AudioSource* audio_source() const { return source_.get(); }

 private:
  Ref<AudioSource> source_;
};

}  // namespace sky
