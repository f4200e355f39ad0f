#pragma once
// Opens addresses with the desktop's opener (xdg-open). The address travels as one argument of
// a spawned process, never through a shell, and the game does not wait for the browser.
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/platform/web_opener.hpp"

namespace sky {

class LocalWebOpener final : public WebOpener {
 public:
  static constexpr const char* kOpener = "xdg-open";

  // Starts argv[0] (looked up in PATH) with these arguments; returns the child's id, or -errno.
  using Spawner = std::function<pid_t(const std::vector<std::string>& argv)>;

  // The default spawner is posix_spawnp; tests pass a recording one.
  explicit LocalWebOpener(Spawner spawner = {});
  ~LocalWebOpener() override;
  LocalWebOpener(const LocalWebOpener&) = delete;
  LocalWebOpener& operator=(const LocalWebOpener&) = delete;

  bool open(const std::string& url) override;

  static std::vector<std::string> build_argv(const std::string& url) { return {kOpener, url}; }
  static pid_t spawn_detached(const std::vector<std::string>& argv);

 private:
  void reap_finished();

  Spawner spawner_;
  std::vector<pid_t> children_;  // openers not yet reaped, so none lingers as a zombie
};

}  // namespace sky
