#pragma once
// Opening a web address in the system browser (store pages, privacy policy). Only http and https
// addresses are ever opened.
#include <string>
#include <string_view>

#include "engine/core/async_operation.hpp"

namespace sky {

class WebOpener {
 public:
  virtual ~WebOpener() = default;
  // Finishes once the outcome is known: at once for a refused address or an opener that cannot
  // start, when the opener exits otherwise (a desktop opener with no browser to hand the address
  // to exits with a failure). Failed (with the reason) when the address was not opened; a refusal
  // or an opener that cannot start is also logged at once. The operation may finish on another
  // thread: read it on the main thread after `done()`.
  virtual AsyncHandle open(const std::string& url) = 0;

  // An operation finished already, with `error` (empty for success).
  static AsyncHandle finished(std::string error = {});

  // An http:// or https:// address with a host, and no blanks or control characters.
  static bool is_web_address(std::string_view url);
};

}  // namespace sky
