#pragma once
// Opening a web address in the system browser (store pages, privacy policy). Only http and https
// addresses are ever opened.
#include <string>
#include <string_view>

namespace sky {

class WebOpener {
 public:
  virtual ~WebOpener() = default;
  // True when the address was handed to the browser; a refused or failed open is logged.
  virtual bool open(const std::string& url) = 0;

  // An http:// or https:// address with a host, and no blanks or control characters.
  static bool is_web_address(std::string_view url);
};

}  // namespace sky
