/*
 * Exercises a remote config that is read from remote_config.json in a data folder, here a
 * temporary one. A fetch has two halves: the file is read first, and a later poll() finishes the
 * handle and makes the values active. The tests therefore write the file, start a fetch, wait for
 * the read and poll before they look at a switch. The fixture also captures log lines, because a
 * malformed file or a badly typed switch is reported there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/local_remote_config.hpp"
#include "tests/platform/temp_dir.hpp"

namespace sky {
namespace {

constexpr const char* kPause = RemoteConfig::kPauseInterAdKey;
constexpr const char* kResume = RemoteConfig::kResumeInterAdKey;

class LocalRemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink holds this, so TearDown has to take it out before lines_ is destroyed.
    Log::set_sink([this](LogLevel level, std::string_view m) { lines_.push_back({level, std::string(m)}); });
  }
  void TearDown() override { Log::set_sink({}); }

  // The temporary stream closes at the end of the statement, so the text is written out before a
  // fetch can start. Writing again replaces the old text.
  void write_config(const std::string& text) { std::ofstream(dir_.path() / "remote_config.json") << text; }
  // What the menu does: fetch, then frames go by until the values are active.
  AsyncHandle fetch_and_settle(LocalRemoteConfig& rc) {
    AsyncHandle h = rc.fetch_and_activate();
    rc.wait_for_fetches();
    rc.poll();
    return h;
  }
  bool logged(LogLevel level, const std::string& part) const {
    for (const auto& [l, m] : lines_) {
      if (l == level && m.find(part) != std::string::npos) return true;
    }
    return false;
  }

  test::TempDir dir_;
  std::vector<std::pair<LogLevel, std::string>> lines_;
};

TEST_F(LocalRemoteConfigTest, WithNoFileEverySwitchReadsOff) {
  LocalRemoteConfig rc(dir_.path());
  EXPECT_FALSE(rc.get_bool(kPause));  // before any fetch
  AsyncHandle h = fetch_and_settle(rc);
  ASSERT_TRUE(h->done());
  EXPECT_EQ(h->error(), LocalRemoteConfig::kErrorUnavailable);
  EXPECT_FALSE(rc.get_bool(kPause));
  EXPECT_FALSE(rc.get_bool(kResume));
}

TEST_F(LocalRemoteConfigTest, WithoutADataFolderAFetchAnswersUnavailableAtTheNextPoll) {
  LocalRemoteConfig rc({});
  AsyncHandle h = rc.fetch_and_activate();
  rc.poll();  // no worker to wait for
  ASSERT_TRUE(h->done());
  EXPECT_EQ(h->error(), LocalRemoteConfig::kErrorUnavailable);
  EXPECT_FALSE(rc.get_bool(kPause));
}

TEST_F(LocalRemoteConfigTest, FetchedValuesBecomeActiveOnlyWhenTheMainThreadPolls) {
  write_config(R"({"skyrend_heli_Pause_inter_ad_active": true, "skyrend_heli_resume_inter_ad_active": false})");
  LocalRemoteConfig rc(dir_.path());
  AsyncHandle h = rc.fetch_and_activate();
  rc.wait_for_fetches();  // the file has been read...
  EXPECT_FALSE(h->done());
  EXPECT_FALSE(rc.get_bool(kPause));  // ...but nothing is active yet
  rc.poll();
  ASSERT_TRUE(h->done());
  EXPECT_FALSE(h->failed());
  EXPECT_TRUE(rc.get_bool(kPause));
  EXPECT_FALSE(rc.get_bool(kResume));
  EXPECT_FALSE(rc.get_bool("some_other_switch"));
}

TEST_F(LocalRemoteConfigTest, AMalformedFileIsLoggedAndLeavesThePreviousValues) {
  write_config(R"({"skyrend_heli_resume_inter_ad_active": true})");
  LocalRemoteConfig rc(dir_.path());
  fetch_and_settle(rc);
  ASSERT_TRUE(rc.get_bool(kResume));

  // One text stops in the middle of a literal, another is well-formed JSON but an array where an
  // object is needed. After each of them kResume must still be true from the first good fetch.
  for (const char* bad : {R"({"skyrend_heli_resume_inter_ad_active": fal)", "[true, false]", ""}) {
    write_config(bad);
    AsyncHandle h = fetch_and_settle(rc);
    EXPECT_EQ(h->error(), LocalRemoteConfig::kErrorMalformed) << bad;
    EXPECT_TRUE(rc.get_bool(kResume)) << bad;
  }
  EXPECT_TRUE(logged(LogLevel::Error, "remote_config.json is malformed"));

  // A later good fetch replaces the active values as a whole.
  write_config(R"({"skyrend_heli_Pause_inter_ad_active": true})");
  fetch_and_settle(rc);
  EXPECT_TRUE(rc.get_bool(kPause));
  // The new file does not mention kResume, so it goes back to off instead of keeping the earlier
  // true.
  EXPECT_FALSE(rc.get_bool(kResume));
}

TEST_F(LocalRemoteConfigTest, ASwitchThatIsNotABooleanReadsOff) {
  write_config(R"({"skyrend_heli_Pause_inter_ad_active": "yes please",
                   "skyrend_heli_resume_inter_ad_active": "TRUE", "a": 1, "b": 7, "c": null})");
  LocalRemoteConfig rc(dir_.path());
  fetch_and_settle(rc);
  EXPECT_FALSE(rc.get_bool(kPause));
  EXPECT_TRUE(logged(LogLevel::Warning, kPause));
  // The text "TRUE" and the number 1 count as on, while the number 7 and null read off.
  EXPECT_TRUE(rc.get_bool(kResume));
  EXPECT_TRUE(rc.get_bool("a"));
  EXPECT_FALSE(rc.get_bool("b"));
  EXPECT_FALSE(rc.get_bool("c"));
}

TEST_F(LocalRemoteConfigTest, GoingAwayWithAFetchInFlightJoinsItAndCancelsTheHandle) {
  write_config(R"({"skyrend_heli_Pause_inter_ad_active": true})");
  // Declared outside the block so that the handles outlive the config. No poll() runs in there, so
  // it is the destructor that must finish both handles with the cancelled error.
  AsyncHandle first, second;
  {
    LocalRemoteConfig rc(dir_.path());
    first = rc.fetch_and_activate();
    second = rc.fetch_and_activate();
  }
  ASSERT_TRUE(first->done());
  EXPECT_EQ(first->error(), LocalRemoteConfig::kErrorCancelled);
  EXPECT_EQ(second->error(), LocalRemoteConfig::kErrorCancelled);
}

}  // namespace
}  // namespace sky
