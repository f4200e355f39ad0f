#pragma once
// A sound emitter on an object. It only keeps the request state (what plays, how loud); the
// audio backend reads every source once per frame and mixes. Headless, nothing is heard but
// the requests are still counted, so tests can check that a sound was played.
#include <string>

#include "engine/core/behaviour.hpp"

namespace sky {

class AudioSource : public Behaviour {
 public:
  static constexpr const char* kClassName = "AudioSource";
  AudioSource() = default;
  explicit AudioSource(std::string c, bool looping = false) : clip(std::move(c)), loop(looping) {}

  std::string clip;  // the name of a sound in ClipRegistry
  float volume = 1, pitch = 1;
  bool loop = false;
  bool play_on_awake = false;
  bool spatial = false;  // attenuated by distance to the listener

  void play();
  void stop();
  void play_one_shot(const std::string& one_shot_clip, float volume_scale = 1);
  // Plays the clip once from a copy of this source left at its place, on an object of its own
  // that lasts as long as the clip: the sound rings out whatever becomes of this object (a
  // target blown up and removed a moment later). Returns the copy.
  AudioSource& play_detached();
  bool is_playing() const { return playing_; }
  // Grows by one for every play or one-shot; the backend starts a voice for each new one.
  int play_count() const { return play_count_; }
  const std::string& last_one_shot() const { return last_one_shot_; }
  float last_one_shot_volume() const { return last_one_shot_volume_; }
  int one_shot_count() const { return one_shot_count_; }

  void on_enable() override;
  void on_disable() override { playing_ = false; }

 private:
  bool playing_ = false;
  int play_count_ = 0, one_shot_count_ = 0;
  std::string last_one_shot_;
  float last_one_shot_volume_ = 1;
};

// The listener's pause and global volume, shared by every source (class-wide, as on phones).
struct AudioListener {
  static bool pause;
  static float volume;
};

}  // namespace sky
