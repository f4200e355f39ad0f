#pragma once
// Types a tutorial subtitle into the text on its own object, a letter every 0.05 s of game time,
// after whatever the text already holds. Hidden halfway (a pause hides the HUD), it carries on
// from the letter it reached when shown again.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"

namespace sky {

class myTextAnim : public Behaviour {
 public:
  static constexpr const char* kClassName = "myTextAnim";
  static constexpr double kLetterSeconds = 0.05;
  std::string txt;

  static void bind(Binder<myTextAnim>& b);
  void on_start() override;
  void on_enable() override;

 private:
  Routine typeText();
  bool started_ = false;
  size_t typed_ = 0;  // bytes of `txt` already in the label
  RoutineHandle typing_;
};

}  // namespace sky
