#pragma once
// Start-up of the analytics platform: a second after it starts, the platform checks its
// dependencies; an unresolved status is logged. Events logged before or without a good check
// are still attempted.
#include <string>

#include "engine/core/behaviour.hpp"

namespace sky {

class ServicesSetup : public Behaviour {
 public:
  static constexpr const char* kClassName = "ServicesSetup";

  // The status of the finished check ("" while none has finished).
  std::string dependencyStatus;
  bool appReady = false;  // the platform's default application object is kept

  static void bind(Binder<ServicesSetup>& b);
  void on_start() override;

 private:
  Routine CheckDependencies();
};

}  // namespace sky
