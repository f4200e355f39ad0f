#pragma once
// Types a tutorial subtitle into the text on its own object, a letter every 0.05 s of game time,
// after whatever the text already holds.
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

 private:
  Routine typeText();
};

}  // namespace sky
