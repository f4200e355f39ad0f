#pragma once
// Owns the local stand-ins of every platform service and hands out the non-owning view that
// behaviours use. The app makes one over the data directory; tests make one in memory.
#include <filesystem>
#include <memory>

#include "engine/input/memory_control_settings.hpp"
#include "engine/platform/local_analytics.hpp"
#include "engine/platform/local_device_info.hpp"
#include "engine/platform/local_remote_config.hpp"
#include "engine/platform/local_review_service.hpp"
#include "engine/platform/memory_display_control.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/platform/recording_web_opener.hpp"

namespace sky {

class LocalServices {
 public:
  // An empty `data_dir` keeps everything in memory and opens no web addresses (tests, scenarios
  // that must not touch the desktop); otherwise analytics and remote config use files there.
  explicit LocalServices(const std::filesystem::path& data_dir = {}, bool open_web_addresses = false);
  ~LocalServices();

  PlatformServices view(PreferenceStore* store);

  LocalClock& clock() { return clock_; }
  LocalAnalytics& analytics() { return *analytics_; }
  LocalRemoteConfig& remote_config() { return *remote_config_; }
  LocalReviewService& review() { return review_; }
  LocalDeviceInfo& device() { return device_; }
  WebOpener& web() { return *web_; }
  // The opener that only records, when this bundle opens nothing (null otherwise).
  RecordingWebOpener* recording_web() { return recording_web_; }
  const LocaleDateFormat& locale() const { return locale_; }
  // Stand-ins until a window hands over its own (and in headless runs).
  MemoryControlSettings& controls() { return controls_; }
  MemoryDisplayControl& display() { return display_; }

 private:
  LocalClock clock_;
  LocaleDateFormat locale_;
  std::unique_ptr<LocalAnalytics> analytics_;
  std::unique_ptr<LocalRemoteConfig> remote_config_;
  LocalReviewService review_;
  LocalDeviceInfo device_;
  std::unique_ptr<WebOpener> web_;
  RecordingWebOpener* recording_web_ = nullptr;
  MemoryControlSettings controls_;
  MemoryDisplayControl display_;
};

}  // namespace sky
