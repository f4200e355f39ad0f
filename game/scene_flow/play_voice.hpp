#pragma once
// Plays up to three voice clips one after another: each sound object is shown (and so plays)
// after its wait, the waits adding up from the start.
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

 private:
  Routine Voice1();
  Routine Voice2();
  Routine Voice3();
};

}  // namespace sky
