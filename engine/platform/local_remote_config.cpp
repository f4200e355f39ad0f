#include "engine/platform/local_remote_config.hpp"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"

namespace sky {

struct LocalRemoteConfig::FetchResult : AsyncOperation {
  // Set by the worker before `finish`; `finish` publishes them to the main thread.
  std::map<std::string, bool> values;
  std::vector<std::string> notes;  // non-fatal problems, logged on the main thread
  std::string detail;              // why the fetch failed
};

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path data_dir)
    : file_(data_dir.empty() ? std::filesystem::path() : std::move(data_dir) / kFileName) {}

LocalRemoteConfig::~LocalRemoteConfig() {
  for (auto& f : fetches_) {
    if (!f.worker.joinable()) continue;
    // A remote that has not answered never holds the game's exit: its worker owns its share of
    // the result and touches nothing of this object, so it may finish (or not) on its own.
    if (f.result->done()) f.worker.join();
    else f.worker.detach();
  }
  // Whoever still waits on a handle learns that its values will never become active.
  for (auto& f : fetches_) f.handle->finish(kErrorCancelled);
}

void LocalRemoteConfig::read_file(const std::filesystem::path& file, FetchResult& result) {
  const std::optional<std::string> text = read_text_file(file);
  if (!text) {
    result.detail = "no remote configuration at " + file.string();
    result.finish(kErrorUnavailable);
    return;
  }
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) {
    result.detail = file.string() + " is malformed (" +
                    (j.is_discarded() ? std::string("not valid JSON") : std::string("not a JSON object of switches")) + ")";
    result.finish(kErrorMalformed);
    return;
  }
  for (const auto& [key, value] : j.items()) {
    if (value.is_boolean()) {
      result.values[key] = value.get<bool>();
    } else if (value.is_number_integer() && (value.get<int64_t>() == 0 || value.get<int64_t>() == 1)) {
      result.values[key] = value.get<int64_t>() == 1;
    } else if (value.is_string() && (lower(value.get<std::string>()) == "true" || lower(value.get<std::string>()) == "false")) {
      result.values[key] = lower(value.get<std::string>()) == "true";
    } else {
      result.notes.push_back("remote value \"" + key + "\" in " + file.string() + " is not a boolean (" + value.dump() +
                             "): it reads as off");
    }
  }
  result.finish();
}

AsyncHandle LocalRemoteConfig::fetch_and_activate() {
  Fetch fetch{{}, std::make_shared<FetchResult>(), std::make_shared<AsyncOperation>()};
  if (file_.empty()) {
    fetch.result->detail = "no data folder, so no remote configuration";
    fetch.result->finish(kErrorUnavailable);
  } else {
    try {
      // The worker owns a share of its result, so it never touches this object.
      fetch.worker = std::thread([file = file_, result = fetch.result] { read_file(file, *result); });
    } catch (const std::system_error& e) {
      fetch.result->detail = std::string("cannot start the remote fetch: ") + e.what();
      fetch.result->finish(kErrorUnavailable);
    }
  }
  AsyncHandle handle = fetch.handle;
  fetches_.push_back(std::move(fetch));
  return handle;
}

void LocalRemoteConfig::poll() {
  // Fetches activate in the order they were asked for, so a later fetch never loses to an older one.
  size_t n = 0;
  while (n < fetches_.size() && fetches_[n].result->done()) activate(fetches_[n++]);
  fetches_.erase(fetches_.begin(), fetches_.begin() + static_cast<std::ptrdiff_t>(n));
}

void LocalRemoteConfig::activate(Fetch& fetch) {
  if (fetch.worker.joinable()) fetch.worker.join();
  FetchResult& r = *fetch.result;
  for (const auto& note : r.notes) Log::warn(note);
  if (r.failed()) {
    if (r.error() == kErrorMalformed) {
      Log::error(r.detail + ": keeping the previous remote values");
    } else {
      Log::info(r.detail + ": remote switches keep their previous values");
    }
    fetch.handle->finish(r.error());
    return;
  }
  active_ = std::move(r.values);
  fetch.handle->finish();
}

bool LocalRemoteConfig::get_bool(const std::string& key) const {
  auto it = active_.find(key);
  return it != active_.end() && it->second;
}

void LocalRemoteConfig::wait_for_fetches() {
  for (auto& f : fetches_) {
    if (f.worker.joinable()) f.worker.join();
  }
}

}  // namespace sky
