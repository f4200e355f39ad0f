#pragma once
// At every start of the main menu: ask the remote configuration for its latest switches. The
// fetch runs in the background and is activated on a later frame; the menu never waits for it,
// and a missing or broken remote file leaves the switches as they were (off when never fetched).
#include "engine/core/behaviour.hpp"

namespace sky {

class RemoteConfigFetch : public Behaviour {
 public:
  static constexpr const char* kClassName = "RemoteConfigFetch";
  int fetchesStarted = 0;

  static void bind(Binder<RemoteConfigFetch>& b);
  void on_start() override;
};

}  // namespace sky
