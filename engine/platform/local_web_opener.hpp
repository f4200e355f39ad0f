#pragma once
// Opens addresses with the desktop's opener (xdg-open). The address travels as one argument of
// a spawned process, never through a shell, and the game does not wait for the browser: a
// thread of its own waits for the opener to end and reports how it ended.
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
  // Waits for that child to end (it may block) and returns its exit status: 0 when it handed
  // the address on, the opener's own code otherwise, -1 when it could not be waited for.
  using Waiter = std::function<int(pid_t)>;

  // The defaults are posix_spawnp and waitpid; tests pass recording ones.
  explicit LocalWebOpener(Spawner spawner = {}, Waiter waiter = {});
  LocalWebOpener(const LocalWebOpener&) = delete;
  LocalWebOpener& operator=(const LocalWebOpener&) = delete;

  AsyncHandle open(const std::string& url) override;

  static std::vector<std::string> build_argv(const std::string& url) { return {kOpener, url}; }
  static pid_t spawn_detached(const std::vector<std::string>& argv);
  static int wait_for_exit(pid_t pid);
  // What the failure of an opener that ended with `status` reads as ("no browser", ...).
  static std::string exit_reason(int status);

 private:
  Spawner spawner_;
  Waiter waiter_;
};

}  // namespace sky
