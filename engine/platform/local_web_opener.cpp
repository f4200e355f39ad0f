#include "engine/platform/local_web_opener.hpp"

#include <cerrno>
#include <cstring>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "engine/core/log.hpp"

extern char** environ;

namespace sky {

LocalWebOpener::LocalWebOpener(Spawner spawner, Waiter waiter) : spawner_(std::move(spawner)), waiter_(std::move(waiter)) {
  if (!spawner_) spawner_ = &LocalWebOpener::spawn_detached;
  if (!waiter_) waiter_ = &LocalWebOpener::wait_for_exit;
}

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

int LocalWebOpener::wait_for_exit(pid_t pid) {
  int status = 0;
  pid_t r = 0;
  do {
    r = waitpid(pid, &status, 0);
  } while (r < 0 && errno == EINTR);
  if (r != pid) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

std::string LocalWebOpener::exit_reason(int status) {
  // xdg-open's own codes: 3 a tool it needs is missing, 4 the action failed (no browser took it).
  switch (status) {
    case 3: return "no program to open web addresses with";
    case 4: return "no browser opened the address";
    case -1: return "the opener could not be followed";
    default: return std::string(kOpener) + " ended with status " + std::to_string(status);
  }
}

AsyncHandle LocalWebOpener::open(const std::string& url) {
  if (!is_web_address(url)) {
    Log::warn("refusing to open \"" + url + "\": only http and https addresses are opened");
    return finished("not a web address");
  }
  const pid_t pid = spawner_(build_argv(url));
  if (pid < 0) {
    if (-pid == ENOENT) {
      Log::once("web-opener-missing", std::string("no ") + kOpener + " on this system: web addresses cannot be opened");
      return finished(std::string("no ") + kOpener + " on this system");
    }
    Log::warn(std::string("cannot start ") + kOpener + " for " + url + ": " + std::strerror(-pid));
    return finished(std::string("cannot start ") + kOpener);
  }
  // The thread holds only the operation and a copy of the waiter, so it may outlive this opener;
  // waiting for the child also reaps it, so no opener lingers as a zombie.
  auto op = std::make_shared<AsyncOperation>();
  std::thread([op, pid, waiter = waiter_] {
    const int status = waiter(pid);
    op->finish(status == 0 ? std::string() : exit_reason(status));
  }).detach();
  return op;
}

}  // namespace sky
