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
  bool open(const std::string& url) override {
    if (!is_web_address(url)) {
      Log::warn("refusing to open \"" + url + "\": only http and https addresses are opened");
      refused_.push_back(url);
      return false;
    }
    opened_.push_back(url);
    return true;
  }
  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& refused() const { return refused_; }

 private:
  std::vector<std::string> opened_;
  std::vector<std::string> refused_;
};

}  // namespace sky
