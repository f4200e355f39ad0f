/*
 * Starts a remote configuration fetch and counts it.
 */
#include "game/services/remote_config_fetch.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"

namespace sky {

void RemoteConfigFetch::bind(Binder<RemoteConfigFetch>& b) { b.field("fetchesStarted", &RemoteConfigFetch::fetchesStarted); }

void RemoteConfigFetch::on_start() {
  // Without the service nothing is fetched and the counter stays put, so it shows real fetches
  // only.
  if (RemoteConfig* rc = world().services().remote_config) {
    rc->fetch_and_activate();
    ++fetchesStarted;
  }
}

}  // namespace sky
