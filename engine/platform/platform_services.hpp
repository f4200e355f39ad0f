#pragma once
// Everything the game reaches outside itself, handed by the world to the behaviours that need it.
// Non-owning: the application (or a test) owns the services and outlives every scene.
#include "engine/input/control_settings.hpp"
#include "engine/platform/analytics_service.hpp"
#include "engine/platform/device_info.hpp"
#include "engine/platform/display_control.hpp"
#include "engine/platform/local_clock.hpp"
#include "engine/platform/locale_date_format.hpp"
#include "engine/platform/remote_config.hpp"
#include "engine/platform/review_service.hpp"
#include "engine/platform/web_opener.hpp"
#include "engine/store/preference_store.hpp"

namespace sky {

struct PlatformServices {
  PreferenceStore* store = nullptr;
  LocalClock* clock = nullptr;
  const LocaleDateFormat* locale = nullptr;  // the form saved moments are written and read in
  AnalyticsService* analytics = nullptr;
  RemoteConfig* remote_config = nullptr;
  ReviewService* review = nullptr;
  WebOpener* web = nullptr;
  DeviceInfo* device = nullptr;
  ControlSettings* controls = nullptr;  // the window's desktop input, or kept in memory
  DisplayControl* display = nullptr;     // the window, or a stand-in
};

}  // namespace sky
