#pragma once
// An explosion effect: picks one of its sounds at a random pitch, pushes nearby bodies away and
// removes itself after a while.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class AudioSource;

class explosionForce : public Behaviour {
 public:
  static constexpr const char* kClassName = "explosionForce";

  float radius = 5;
  float power = 200;
  float waitTime = 5;
  float damage = 150;  // not applied
  std::vector<std::string> explodeSounds;
  glm::vec3 myrotation{0};
  Ref<AudioSource> myaudio;

  // Which sound plays: a random one of all but the first (the first holds the one played last
  // time). With a single sound that one plays; with none, nothing does.
  static int pick_sound(World& w, size_t count);

  static void bind(Binder<explosionForce>& b);
  void on_start() override;
};

}  // namespace sky
