/*
 * Start-up launches a single routine, which suspends twice, once for the delay and once for the
 * check's result, before it fills the two bound fields.
 */
#include "game/services/services_setup.hpp"

#include "engine/core/bindings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"

namespace sky {

void ServicesSetup::bind(Binder<ServicesSetup>& b) {
  b.field("dependencyStatus", &ServicesSetup::dependencyStatus);
  b.field("appReady", &ServicesSetup::appReady);
}

void ServicesSetup::on_start() { start_routine(CheckDependencies()); }

Routine ServicesSetup::CheckDependencies() {
  co_await WaitSeconds(1);
  AnalyticsService* analytics = world().services().analytics;
  // Without an analytics service the routine ends here, leaving the status empty and appReady
  // false.
  if (!analytics) co_return;
  std::shared_ptr<AsyncResult<std::string>> check = analytics->check_and_fix_dependencies();
  co_await WaitFor(check);
  // A check that finished without a value leaves its error text as the status.
  dependencyStatus = check->value() ? *check->value() : check->error();
  appReady = dependencyStatus == AnalyticsService::kDependencyAvailable;
  if (!appReady) Log::error("Could not resolve all analytics dependencies: " + dependencyStatus);
}

}  // namespace sky
