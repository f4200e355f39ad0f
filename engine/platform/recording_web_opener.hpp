#pragma once
// A web opener for tests and headless runs: remembers each address instead of opening it, with
// the same refusal of anything but http and https.
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/web_opener.hpp"

namespace sky {

class RecordingWebOpener final : public WebOpener {
 public:
  AsyncHandle open(const std::string& url) override {
    if (!is_web_address(url)) {
      Log::warn("refusing to open \"" + url + "\": only http and https addresses are opened");
      refused_.push_back(url);
      return finished("not a web address");
    }
    if (fail_opens) {
      Log::warn("no browser opened " + url);
      refused_.push_back(url);
      return finished("no browser");
    }
    opened_.push_back(url);
    return finished();
  }
  // A desktop with no browser: every address is refused after the checks.
  bool fail_opens = false;
  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& refused() const { return refused_; }

 private:
  std::vector<std::string> opened_;
  std::vector<std::string> refused_;
};

}  // namespace sky
