/*
 * Checks how a moment is saved as locale text in a preference store and read back to work out a
 * remaining wait. MomentText holds the bound store, clock and locale as shared static state, and
 * the date utilities take no services of their own, so a test must bind before saving or reading
 * and unbind afterwards. Saving formats with the bound locale; reading parses with it and falls
 * back to the clock's present moment when the text is missing or unreadable. The parameterised
 * suite runs the same expectations against two date utilities.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/locale_date_format.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/store/preference_store.hpp"
#include "game/player_data/date_time_extension.hpp"
#include "game/player_data/date_time_extension_new.hpp"
#include "game/player_data/moment_text.hpp"

namespace sky {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

// A wall clock that stands still unless a test moves it.
class StoppedClock final : public LocalClock {
 public:
  explicit StoppedClock(LocalDateTime at) : at_(at) {}
  // The inherited offset is added to a fixed moment, so advance() still works while real time has
  // no effect.
  LocalDateTime now() const override { return add_seconds(at_, offset_.count()); }

 private:
  LocalDateTime at_;
};

class CountingStore final : public PreferenceStore {
 public:
  // Goes up once per request to flush. A save must leave it at zero, since it only changes the
  // store's values.
  int durable_requests = 0;

 protected:
  void make_durable() override { ++durable_requests; }
};

// The free-spin wheel and the daily reward use two classes that must behave the same: every
// test runs against both.
struct DateApi {
  // Also becomes the suffix of the test name, so it may hold only letters, digits and underscores.
  const char* name;
  void (*save)(const LocalDateTime&, const std::string&);
  LocalDateTime (*get)(const std::string&);
};
const DateApi kApis[] = {
    {"DateTimeExtension", &DateTimeExtension::SaveDate, &DateTimeExtension::GetSavedDate},
    {"DateTimeExtension_New", &DateTimeExtension_New::SaveDate_New, &DateTimeExtension_New::GetSavedDate_New},
};

class SavedMomentTest : public ::testing::TestWithParam<DateApi> {
 protected:
  void SetUp() override {
    // Messages logged once stay suppressed across tests unless this is reset, and the tests below
    // count lines.
    Log::reset_once_keys();
    Log::set_sink([this](LogLevel, std::string_view m) { log_.emplace_back(m); });
    bind(clock_);
  }
  void TearDown() override {
    // The binding is static while the store, clock and locale belong to the fixture, so it is
    // undone before they are destroyed.
    MomentText::unbind();
    Log::set_sink({});
  }
  // Called again by tests that swap the clock or change the locale; store_ stays the same, so text
  // saved earlier is still there.
  void bind(LocalClock& clock) {
    services_.store = &store_;
    services_.clock = &clock;
    services_.locale = &locale_;
    MomentText::bind(services_);
  }
  void save(const LocalDateTime& t) { GetParam().save(t, "SavedDate"); }
  LocalDateTime read(const std::string& key = "SavedDate") { return GetParam().get(key); }
  // Saved moment minus now: positive while there is still time to wait, zero or negative once a
  // claim is possible.
  seconds remaining(const LocalClock& clock) { return remaining_seconds(read(), clock.now()); }

  static constexpr LocalDateTime kNoon{2024, 12, 19, 12, 0, 0};
  CountingStore store_;
  StoppedClock clock_{kNoon};
  LocaleDateFormat locale_ = *LocaleDateFormat::find("en-US");
  PlatformServices services_;
  std::vector<std::string> log_;
};

TEST_P(SavedMomentTest, WritesTheLocalesGeneralFormWithoutFlushing) {
  save({2024, 12, 19, 15, 5, 9});
  EXPECT_EQ(store_.get_string("SavedDate"), "12/19/2024 3:05:09 PM");
  EXPECT_EQ(read(), (LocalDateTime{2024, 12, 19, 15, 5, 9}));
  EXPECT_EQ(store_.durable_requests, 0);
}

TEST_P(SavedMomentTest, WithNoSavedDateAClaimIsPossibleAtOnce) {
  // With nothing stored the read returns the clock's own now, so the wait comes out as zero.
  EXPECT_EQ(read(), kNoon);
  EXPECT_LE(remaining(clock_), seconds(0));
  EXPECT_FALSE(store_.has_key("SavedDate"));  // reading writes nothing
}

TEST_P(SavedMomentTest, SavingADayAheadLeavesJustUnder24HoursOnTheRealClock) {
  LocalClock real;
  bind(real);
  save(add_seconds(real.now(), 1440 * 60));
  const seconds left = remaining(real);
  EXPECT_LE(left, hours(24));
  EXPECT_GE(left, hours(24) - seconds(2));  // the real clock may tick between save and read
}

TEST_P(SavedMomentTest, SettingTheClockBackADayAfterAClaimMakesItUpTo48Hours) {
  save(add_seconds(clock_.now(), 24 * 3600));
  // The saved moment is 20 December 12:00. Moving the clock back to 18 December 12:00 makes the
  // wait 48 hours, and 47 hours later, on the 20th at 11:00, one hour is left.
  clock_.advance(hours(-24));
  EXPECT_EQ(remaining(clock_), hours(48));
  clock_.advance(hours(47));
  EXPECT_EQ(remaining(clock_), hours(1));
}

TEST_P(SavedMomentTest, ReadsSavedDateWhateverKeyItIsGiven) {
  store_.set_string("SavedDate", "1/2/2025 8:00:00 AM");
  store_.set_string("LastRewardTime", "3/4/2025 9:00:00 PM");
  const LocalDateTime saved{2025, 1, 2, 8, 0, 0};
  // LastRewardTime holds a different moment on purpose: if the key were honoured when reading,
  // that pass would return 4 March.
  for (const char* key : {"SavedDate", "LastRewardTime", "", "no such key"}) EXPECT_EQ(read(key), saved) << key;
  // Writing does honour its key.
  GetParam().save({2030, 1, 1, 0, 0, 0}, "SomewhereElse");
  EXPECT_EQ(store_.get_string("SomewhereElse"), "1/1/2030 12:00:00 AM");
  EXPECT_EQ(read(), saved);
}

TEST_P(SavedMomentTest, UnreadableTextCountsAsAbsentIsLoggedAndIsKept) {
  for (const char* bad : {"garbage", "2/30/2024 1:00:00 PM", "19.12.2024 15:05:09"}) {
    store_.set_string("SavedDate", bad);
    // A new line is expected on every pass although the once-keys were reset only in SetUp, so a
    // report about one bad text must not silence the next.
    log_.clear();
    EXPECT_EQ(read(), kNoon) << bad;
    ASSERT_EQ(log_.size(), 1u) << bad;
    EXPECT_NE(log_[0].find("SavedDate"), std::string::npos) << log_[0];
    EXPECT_NE(log_[0].find(bad), std::string::npos) << log_[0];
    EXPECT_EQ(store_.get_string("SavedDate"), bad);  // nothing is lost until the next claim rewrites it
  }
  // A value of the wrong type reads like an absent one too.
  store_.set_int("SavedDate", 5);
  // The stored number 5 is not turned into text or a date; the result is the clock's now, as for a
  // missing key.
  EXPECT_EQ(read(), kNoon);
}

TEST_P(SavedMomentTest, TextIsReadWithTheLocaleInForceWhenReading) {
  save({2024, 5, 4, 10, 0, 0});  // en-US: 5/4/2024 10:00:00 AM
  locale_ = *LocaleDateFormat::find("en-GB");
  bind(clock_);
  EXPECT_EQ(read(), kNoon);  // the designator does not fit the 24-hour form: unreadable, so now

  store_.set_string("SavedDate", "05/04/2024 10:00:00");  // day first, as en-GB writes it
  // The same stored text is 5 April when read day first and becomes 4 May below, once the
  // month-first invariant form is bound.
  EXPECT_EQ(read(), (LocalDateTime{2024, 4, 5, 10, 0, 0}));
  locale_ = LocaleDateFormat::invariant();
  bind(clock_);
  EXPECT_EQ(read(), (LocalDateTime{2024, 5, 4, 10, 0, 0}));  // another moment, and no failure
}

// Runs each test of the suite once per row of kApis and puts the row's name into the test name, so
// a failure shows which utility broke.
INSTANTIATE_TEST_SUITE_P(BothDateUtilities, SavedMomentTest, ::testing::ValuesIn(kApis),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MomentText, KeepsTheLastRewardTimeAsTextAndReadsMissingOrEmptyAsNow) {
  MemoryPreferenceStore store;
  StoppedClock clock({2024, 12, 19, 23, 59, 59});
  const auto locale = *LocaleDateFormat::find("de-DE");
  MomentText::bind(&store, &clock, &locale);

  // An exact comparison works because the clock stands still between the two calls.
  EXPECT_EQ(MomentText::last_reward_time(), clock.now());
  store.set_string("LastRewardTime", "");
  EXPECT_EQ(MomentText::last_reward_time(), clock.now());

  MomentText::save_last_reward_time();
  EXPECT_EQ(store.get_string("LastRewardTime"), "19.12.2024 23:59:59");
  // Moving on two seconds tells the stored moment apart from the fallback to now, and makes the
  // remaining time -2.
  clock.advance(seconds(2));
  EXPECT_EQ(MomentText::last_reward_time(), (LocalDateTime{2024, 12, 19, 23, 59, 59}));
  EXPECT_EQ(remaining_seconds(MomentText::last_reward_time(), clock.now()), seconds(-2));
  MomentText::unbind();
}

TEST(MomentText, WithoutAStoreBoundReadsAreNowAndWritesAreDroppedWithALogLine) {
  std::vector<std::string> log;
  Log::reset_once_keys();
  Log::set_sink([&](LogLevel, std::string_view m) { log.emplace_back(m); });
  // Clears any binding an earlier test may have left, since this test depends on there being none.
  MomentText::unbind();
  DateTimeExtension::SaveDate({2024, 1, 1, 0, 0, 0}, "SavedDate");
  const LocalDateTime before = LocalClock().now();
  const LocalDateTime read = DateTimeExtension::GetSavedDate("SavedDate");
  Log::set_sink({});
  // With no clock bound the read uses the real local time, which may pass into the next second
  // after before was taken.
  EXPECT_LE(std::llabs(seconds_between(read, before)), 1);
  EXPECT_EQ(log.size(), 2u);
}

}  // namespace
}  // namespace sky
