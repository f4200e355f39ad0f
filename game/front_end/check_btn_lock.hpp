#pragma once
// One per level button: the button can be pressed only while its level is open, and shows its
// lock mark otherwise. Re-read each time the button is shown. Pressing the lock mark says what
// opens the level.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"

namespace sky {

class checkBtnLock : public Behaviour {
 public:
  static constexpr const char* kClassName = "checkBtnLock";
  int myId = 1;  // the level within the mode, 1-8

  static void bind(Binder<checkBtnLock>& b);
  // The lock mark's press: the notice with the reason this level is closed.
  void tellLock();
  void on_created() override;
  void on_enable() override;
};

}  // namespace sky
