#pragma once
// Remote configuration read from remote_config.json in the data directory, a flat JSON object
// of switches ({"skyrend_heli_resume_inter_ad_active": true}). The file is read on a worker
// thread; the active values are only ever touched on the main thread, in `poll`.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/remote_config.hpp"

namespace sky {

class LocalRemoteConfig final : public RemoteConfig {
 public:
  static constexpr const char* kFileName = "remote_config.json";
  // Handle errors, as text.
  static constexpr const char* kErrorUnavailable = "unavailable";  // no file: like having no network
  static constexpr const char* kErrorMalformed = "malformed";
  static constexpr const char* kErrorCancelled = "cancelled";  // the service went away first

  // An empty `data_dir` (a run that keeps nothing) has no file: every fetch answers
  // "unavailable" at once, without a worker.
  explicit LocalRemoteConfig(std::filesystem::path data_dir);
  ~LocalRemoteConfig() override;  // never waits for a fetch that has not answered
  LocalRemoteConfig(const LocalRemoteConfig&) = delete;
  LocalRemoteConfig& operator=(const LocalRemoteConfig&) = delete;

  AsyncHandle fetch_and_activate() override;
  void poll() override;
  bool get_bool(const std::string& key) const override;

  // Blocks until every started fetch has read its file. Their values still become active only
  // at the next `poll` (tests use this to see both sides of that line).
  void wait_for_fetches();
  const std::map<std::string, bool>& active_values() const { return active_; }

 private:
  struct FetchResult;  // written by one worker, read by the main thread once it is done
  struct Fetch {
    std::thread worker;
    std::shared_ptr<FetchResult> result;
    std::shared_ptr<AsyncOperation> handle;
  };
  static void read_file(const std::filesystem::path& file, FetchResult& result);
  void activate(Fetch& fetch);

  std::filesystem::path file_;
  std::map<std::string, bool> active_;
  std::vector<Fetch> fetches_;
};

}  // namespace sky
