/*
 * Checks which addresses may be opened and how the outcome of opening one is reported. An address
 * is first tested for form; an accepted one goes to a spawner, and a waiter then turns the child's
 * exit status into success or failure on the returned handle. Most tests inject both steps as
 * functions, while two run real child processes. A last opener only records addresses, under the
 * same split between opened and refused.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/local_web_opener.hpp"
#include "engine/platform/recording_web_opener.hpp"
#include "tests/platform/temp_dir.hpp"

namespace sky {
namespace {

TEST(WebOpener, AcceptsOnlyHttpAndHttpsAddressesWithAHost) {
  // The scheme is matched without regard to case, and shell characters such as ; & $( ) and | are
  // allowed, since the address is passed on as a single argument and no shell reads it.
  for (const char* ok : {"https://example.com", "http://example.com/privacy?lang=en#top", "HTTPS://Example.com/x",
                         "http://localhost:8080/", "https://example.com/a;b&c=$(d)|e"}) {
    EXPECT_TRUE(WebOpener::is_web_address(ok)) << ok;
  }
  // One blank, tab or newline anywhere is enough for refusal, as is an empty host or anything
  // before the scheme.
  for (const char* bad : {"", "example.com", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com",
                          "http://", "https:///path", "http:/example.com", "-https://example.com", " https://example.com",
                          "https://exa mple.com", "https://example.com\n--new-window", "https://example.com\t"}) {
    EXPECT_FALSE(WebOpener::is_web_address(bad)) << bad;
  }
}

// A fake opener child: the spawner hands out made-up ids and the waiter answers at once.
LocalWebOpener fake_opener(std::vector<std::vector<std::string>>* spawned, int exit_status) {
  // The spawner keeps the pointer, so the vector must outlive the opener; null means the calls are
  // not recorded. A positive id stands for a started child, a negative value for an errno.
  return LocalWebOpener(
      [spawned](const std::vector<std::string>& argv) -> pid_t {
        if (spawned) spawned->push_back(argv);
        return 4242;
      },
      [exit_status](pid_t) { return exit_status; });
}

bool settles(const AsyncHandle& op) {
  // The waiter runs on the opener's own thread; a fake one answers at once.
  for (int i = 0; i < 2000 && !op->done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return op->done();
}

TEST(LocalWebOpener, HandsTheAddressToTheOpenerAsOneArgument) {
  std::vector<std::vector<std::string>> spawned;
  LocalWebOpener opener = fake_opener(&spawned, 0);
  const std::string url = "https://example.com/store?id=sky rend";  // refused: a blank
  const std::string tricky = "https://example.com/a;rm${IFS}-rf&b=`id`|c";
  // A refused address comes back as an already failed handle, so there is nothing to wait for.
  EXPECT_TRUE(opener.open(url)->failed());
  const AsyncHandle handed = opener.open(tricky);
  EXPECT_TRUE(opener.open("file:///etc/passwd")->failed());
  // Read before waiting on the handle, so this also requires the spawner to have run by the time
  // open returns. The two refused addresses must not have reached it.
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", tricky}));
  ASSERT_TRUE(settles(handed));
  EXPECT_FALSE(handed->failed());
}

TEST(LocalWebOpener, AnOpenerThatEndsInFailureReportsTheAddressAsNotOpened) {
  // xdg-open with no browser to hand the address to ends with 3 or 4; a killed one with 128+.
  for (int status : {3, 4, 1, 128 + 9}) {
    LocalWebOpener opener = fake_opener(nullptr, status);
    const AsyncHandle op = opener.open("https://example.com/privacy");
    ASSERT_TRUE(settles(op)) << status;
    EXPECT_TRUE(op->failed()) << status;
    EXPECT_EQ(op->error(), LocalWebOpener::exit_reason(status));
  }
}

TEST(LocalWebOpener, AMissingOpenerIsLoggedOnceAndReportedAsNotOpened) {
  std::vector<std::string> lines;
  // Once-only messages are remembered across the process; without the reset, an earlier test could
  // have used up the one expected here.
  Log::reset_once_keys();
  Log::set_sink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
  LocalWebOpener opener([](const std::vector<std::string>&) -> pid_t { return -ENOENT; });
  EXPECT_TRUE(opener.open("https://example.com")->failed());
  EXPECT_TRUE(opener.open("https://example.com/privacy")->failed());
  EXPECT_TRUE(opener.open("mailto:someone@example.com")->failed());
  // The sink refers to the local vector, so it has to be removed before the test returns.
  Log::set_sink({});
  // Three failures give two lines: the missing opener is reported once for both good addresses,
  // and the refused address gets a line of its own.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("xdg-open"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("mailto:someone@example.com"), std::string::npos) << lines[1];
}

TEST(LocalWebOpener, FollowsARealOpenerProcessToItsEnd) {
  // The default waiter on real children: `true` hands on, `false` fails.
  for (const auto& [program, fails] : {std::pair{"true", false}, std::pair{"false", true}}) {
    const std::string prog = program;
    LocalWebOpener opener([prog](const std::vector<std::string>& argv) {
      // Swaps the opener's program name for the one under test and keeps the address, argv[1], as
      // its argument.
      return LocalWebOpener::spawn_detached({prog, argv[1]});
    });
    const AsyncHandle op = opener.open("https://example.com");
    ASSERT_TRUE(settles(op)) << program;
    EXPECT_EQ(op->failed(), fails) << program;
  }
}

TEST(LocalWebOpener, SpawnsThePlainProgramWithNoShellInBetween) {
  test::TempDir dir;
  const auto marker = dir.path() / "made-by-a-shell";
  // Through a shell this argument would create the marker file; as a plain argument it is inert.
  const pid_t pid = LocalWebOpener::spawn_detached({"true", "$(touch " + marker.string() + ")"});
  ASSERT_GT(pid, 0);
  int status = -1;
  // There is no opener here to wait for the child, so the test collects it itself; the exit status
  // is only meaningful after that.
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(std::filesystem::exists(marker));

  // A program that cannot be started is reported to the caller as a negative errno, not as a child
  // that exits badly.
  EXPECT_EQ(LocalWebOpener::spawn_detached({"skyrend-no-such-opener-anywhere"}), -ENOENT);
}

TEST(RecordingWebOpener, RecordsWhatWasOpenedAndWhatWasRefused) {
  RecordingWebOpener opener;
  // The handle is settled on return, so no waiting is needed.
  EXPECT_FALSE(opener.open("https://example.com/app")->failed());
  EXPECT_TRUE(opener.open("data:text/html,hi")->failed());
  EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://example.com/app"});
  EXPECT_EQ(opener.refused(), std::vector<std::string>{"data:text/html,hi"});
}

}  // namespace
}  // namespace sky
