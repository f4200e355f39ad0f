/*
 * Hands a web address to the desktop's opener as a child process and returns without waiting for
 * it. The id of each started child stays in children_ until a later open, or the destructor, finds
 * that it has ended and collects its exit status.
 */
#include "engine/platform/local_web_opener.hpp"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/log.hpp"

extern char** environ;

namespace sky {

LocalWebOpener::LocalWebOpener(Spawner spawner) : spawner_(std::move(spawner)) {
  if (!spawner_) spawner_ = &LocalWebOpener::spawn_detached;
}

LocalWebOpener::~LocalWebOpener() { reap_finished(); }

pid_t LocalWebOpener::spawn_detached(const std::vector<std::string>& argv) {
  if (argv.empty()) return -EINVAL;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // The spawn call finds the end of the arguments by this null. The other pointers lead into argv,
  // which outlives the call.
  args.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  // posix_spawnp returns the error number instead of setting errno; negated, it cannot be mistaken
  // for a child's id.
  return rc == 0 ? pid : -rc;
}

bool LocalWebOpener::open(const std::string& url) {
  reap_finished();
  if (!is_web_address(url)) {
    Log::warn("refusing to open \"" + url + "\": only http and https addresses are opened");
    return false;
  }
  const pid_t pid = spawner_(build_argv(url));
  if (pid < 0) {
    if (-pid == ENOENT) {
      Log::once("web-opener-missing", std::string("no ") + kOpener + " on this system: web addresses cannot be opened");
    } else {
      Log::warn(std::string("cannot start ") + kOpener + " for " + url + ": " + std::strerror(-pid));
    }
    return false;
  }
  children_.push_back(pid);
  return true;
}

void LocalWebOpener::reap_finished() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    // WNOHANG makes this return 0 while the child still runs, which keeps its id in the list for
    // the next pass.
    const pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || r < 0;  // finished, or not ours to wait for any more
  });
}

}  // namespace sky
