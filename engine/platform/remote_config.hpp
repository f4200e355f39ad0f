#pragma once
// Remote configuration: boolean switches fetched in the background and activated on the main
// thread. A switch with no fetched value reads as off; no defaults are registered.
#include <string>

#include "engine/core/async_operation.hpp"

namespace sky {

class RemoteConfig {
 public:
  // The two switches the game reads: an interstitial advert when leaving a paused level for the
  // menu, and one when resuming from pause.
  static constexpr const char* kPauseInterAdKey = "skyrend_heli_Pause_inter_ad_active";
  static constexpr const char* kResumeInterAdKey = "skyrend_heli_resume_inter_ad_active";

  virtual ~RemoteConfig() = default;

  // Starts a fetch. The handle is done once its values are active (after a `poll`), or with an
  // error when the fetch failed, in which case the previous active values stay in force.
  virtual AsyncHandle fetch_and_activate() = 0;
  // Main thread, once a frame: activates the fetches that have finished since the last call.
  virtual void poll() = 0;
  // Off for a key with no active value or a value that is not a boolean.
  virtual bool get_bool(const std::string& key) const = 0;
};

}  // namespace sky
