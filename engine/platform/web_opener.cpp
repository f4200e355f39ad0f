/*
 * Holds the address check and the already finished result that web openers share. The check
 * accepts http or https in any letter case, then rejects blanks, control bytes and a missing host.
 */
#include "engine/platform/web_opener.hpp"

#include <cctype>

namespace sky {

AsyncHandle WebOpener::finished(std::string error) {
  auto op = std::make_shared<AsyncOperation>();
  op->finish(std::move(error));
  return op;
}

bool WebOpener::is_web_address(std::string_view url) {
  auto starts_with_nocase = [&url](std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    }
    return true;
  };
  size_t host_start = 0;
  if (starts_with_nocase("https://")) {
    host_start = 8;
  } else if (starts_with_nocase("http://")) {
    host_start = 7;
  } else {
    return false;
  }
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    // The unsigned value matters: where char is signed, bytes above 0x7f would be negative and
    // fail as control characters, so UTF-8 addresses would be refused.
    if (u <= 0x20 || u == 0x7f) return false;
  }
  // A host: at least one character before any path, query or fragment.
  return host_start < url.size() && url[host_start] != '/' && url[host_start] != '?' && url[host_start] != '#';
}

}  // namespace sky
