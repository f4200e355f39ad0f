#pragma once
// The web addresses the game opens. They are settings: the environment variable named beside
// each one replaces it (a fork or a localised build points elsewhere without a rebuild).
#include <cstdlib>
#include <string>

namespace sky::web_links {

inline std::string from_env(const char* variable, const char* fallback) {
  const char* v = std::getenv(variable);
  return v && *v ? std::string(v) : std::string(fallback);
}

inline std::string privacy_policy() {
  return from_env("SKYREND_PRIVACY_URL", "https://skyrend.example.org/privacy");
}

}  // namespace sky::web_links
