/*
 * Builds one set of local services and lends them out as raw pointers. The constructor chooses
 * between launching web addresses and recording them, and keeps a typed pointer to the recorder
 * beside the owning base pointer. A view stays usable only while this object lives.
 */
#include "engine/platform/local_services.hpp"

#include "engine/platform/local_web_opener.hpp"

namespace sky {

LocalServices::LocalServices(const std::filesystem::path& data_dir, bool open_web_addresses)
    : locale_(LocaleDateFormat::from_environment()),
      analytics_(std::make_unique<LocalAnalytics>(data_dir)),
      // In memory there is no configuration file: every fetch finds nothing, so all switches read off.
      remote_config_(std::make_unique<LocalRemoteConfig>(data_dir)) {
  if (open_web_addresses) {
    web_ = std::make_unique<LocalWebOpener>();
  } else {
    auto rec = std::make_unique<RecordingWebOpener>();
    // Taken before the move, which leaves rec null.
    recording_web_ = rec.get();
    web_ = std::move(rec);
  }
}

LocalServices::~LocalServices() = default;

PlatformServices LocalServices::view(PreferenceStore* store) {
  PlatformServices s;
  s.store = store;
  s.clock = &clock_;
  s.locale = &locale_;
  s.analytics = analytics_.get();
  s.remote_config = remote_config_.get();
  s.review = &review_;
  s.web = web_.get();
  s.device = &device_;
  s.controls = &controls_;
  s.display = &display_;
  return s;
}

}  // namespace sky
