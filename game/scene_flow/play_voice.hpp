#pragma once
// Plays up to three voice clips one after another: each sound object is shown (and so plays)
// after its wait, the waits adding up from the start. Hidden before a clip is due (a pause hides
// the HUD it sits on), it keeps the wait already served and goes on when shown again.
#include "engine/core/behaviour.hpp"

namespace sky {

class PlayVoice : public Behaviour {
 public:
  static constexpr const char* kClassName = "PlayVoice";
  GameObject* Sound1 = nullptr;
  GameObject* Sound2 = nullptr;
  GameObject* Sound3 = nullptr;
  float waitForSound1 = 0, waitForSound2 = 0, waitForSound3 = 0;

  static void bind(Binder<PlayVoice>& b);
  void on_start() override;
  void on_enable() override;
  void on_disable() override;

 private:
  static constexpr int kSounds = 3;
  // Shows sound `n` (0-based) after its wait, then waits for the next.
  Routine Voice(int n);
  // The wait before sound `next_` less what was served of it before a hide.
  double wait_left(float wait);
  void start_stage();

  bool started_ = false;
  int next_ = 0;                // 0..2: the sound waited for; kSounds once all are shown
  double wait_began_ = 0;       // scaled time the current stretch of waiting began
  double served_ = 0;           // scaled seconds of this wait served before the last hide
  RoutineHandle running_;
};

}  // namespace sky
