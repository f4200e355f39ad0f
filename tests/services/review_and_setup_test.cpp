// The review prompt and where it is asked for, the analytics start-up and the memory report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/local_services.hpp"
#include "game/player_data/preferences.hpp"
#include "game/services/game_play_ads.hpp"
#include "game/services/graphics_quality_manager.hpp"
#include "game/services/review_controller.hpp"
#include "game/services/run_services.hpp"
#include "game/services/services_setup.hpp"
#include "tests/level_play/gameplay_world.hpp"

namespace sky::test {
namespace {

// These tests run the review prompt, the analytics check and the memory report against local
// services whose counters and settable errors stand in for a real platform. ServicesWorld binds
// the preferences to its own world, installs the run services and steps time in fixed frames,
// while LogLines collects log messages for as long as it lives. A test sets errors or device
// values first, lets simulated time pass, then reads the counters, the log or the component's
// fields.
struct LogLines {
  std::vector<std::string> lines;
  LogLines() {
    // The sink keeps this object's address, so the destructor has to replace it before lines is
    // gone, and a LogLines must not be copied or moved while it listens.
    Log::set_sink([this](LogLevel, std::string_view m) { lines.emplace_back(m); });
  }
  ~LogLines() { Log::set_sink({}); }
  // Compares whole messages; a line that merely contains the text does not count.
  bool has(const std::string& text) const {
    for (const auto& l : lines)
      if (l == text) return true;
    return false;
  }
};

struct ServicesWorld {
  World w;
  ServicesWorld() {
    Preferences::bind_store(&w.store());
    install_run_services(w);
    // One frame lets the installed services start, so tests find their objects and instances
    // ready. A step of 1/64 s is exact in binary, so adding up frames brings no rounding drift.
    w.run_frame(1.0 / 64);
  }
  // Runs before the member w is destroyed, so the preferences never point at a store that is gone.
  ~ServicesWorld() { Preferences::bind_store(nullptr); }
  LocalServices& services() { return *w.default_services(); }
  void seconds(double s) {
    // Rounds to the nearest whole frame: 0.9 s is 57.6 frames and runs 58, 0.1 s is 6.4 and runs
    // 6.
    for (int i = 0; i < static_cast<int>(s * 64 + 0.5); ++i) w.run_frame(1.0 / 64);
  }
  // A level-play advert object, enabled once in the given level.
  GameObject& enable_gameplay_ads(int level) {
    // The level must be stored before the object is enabled, because enabling is what asks for the
    // review and the level decides whether it does.
    Preferences::Instance()->setLevel(level);
    GameObject& o = w.create_object("GamePlayAds");
    o.add<GamePlayAds>();
    w.settle_new_objects();
    return o;
  }
};

TEST(GamePlayAds, AsksForAReviewInLevelsTwoAndFourOnly) {
  for (int level = 1; level <= 8; ++level) {
    // A fresh world for each level, so the counters start from zero.
    ServicesWorld s;
    s.enable_gameplay_ads(level);
    s.seconds(0.1);
    const int expected = level == 2 || level == 4 ? 1 : 0;
    EXPECT_EQ(s.services().review().requests(), expected) << "level " << level;
    EXPECT_EQ(s.services().review().launches(), expected) << "level " << level;
  }
}

TEST(GamePlayAds, EachEnableInLevelTwoAsksAgain) {
  ServicesWorld s;
  GameObject& ads = s.enable_gameplay_ads(2);
  // The helper has already enabled the object once; switching it off and on makes the second
  // request.
  ads.set_active(false);
  ads.set_active(true);
  s.seconds(0.1);
  EXPECT_EQ(s.services().review().requests(), 2);
}

TEST(GamePlayAds, TheGameplaySceneAsksInLevelTwoAndNotInLevelThree) {
  for (int level : {2, 3}) {
    GameplayWorld g;
    install_run_services(g.w);
    g.prepare(level);
    g.start();
    g.seconds(0.5);
    EXPECT_EQ(g.services.review().requests(), level == 2 ? 1 : 0) << "level " << level;
  }
}

TEST(ReviewController, LogsTheOutcomeOfEachStep) {
  struct Case {
    const char* request_error;
    const char* launch_error;
    const char* line;
    int launches;
  };
  // A failed request ends the sequence before the launch, and a failed launch is not counted
  // either, so both error cases expect 0 launches.
  for (Case c : {Case{"", "", "Review launched successfully", 1},
                 Case{"play_store_not_found", "", "Error requesting review: play_store_not_found", 0},
                 Case{"", "internal_error", "Error launching review: internal_error", 0}}) {
    ServicesWorld s;
    s.services().review().set_request_error(c.request_error);
    s.services().review().set_launch_error(c.launch_error);
    // Created after the world, so start-up messages are left out and the sink is removed before
    // the world is torn down.
    LogLines log;
    ASSERT_NE(ReviewController::instance, nullptr);
    ReviewController::instance->RequestReview();
    s.seconds(0.1);
    EXPECT_TRUE(log.has(c.line)) << c.line;
    EXPECT_EQ(s.services().review().launches(), c.launches) << c.line;
  }
}

TEST(ReviewController, TheFirstEnabledStaysTheInstanceWhileItLives) {
  ServicesWorld s;
  ReviewController* first = ReviewController::instance;
  GameObject& other = s.w.create_object("SecondReview");
  other.add<ReviewController>();
  s.w.settle_new_objects();
  EXPECT_EQ(ReviewController::instance, first);
}

class FailingAnalytics final : public AnalyticsService {
 public:
  std::shared_ptr<AsyncResult<std::string>> check_and_fix_dependencies() override {
    auto op = std::make_shared<AsyncResult<std::string>>();
    // The operation is already finished when it is returned, so the failure needs no waiting.
    op->finish_with("unavailable_updating");
    return op;
  }
  int recorded = 0;

 protected:
  void record(const AnalyticsEvent&) override { ++recorded; }
};

TEST(ServicesSetup, ChecksTheAnalyticsDependenciesASecondAfterItStarts) {
  ServicesWorld s;
  auto* setup = s.w.find_object_of_type<ServicesSetup>();
  // With the constructor's frame this makes 59 frames, about 0.92 s, just short of the check; the
  // next 13 frames bring it to 1.125 s.
  s.seconds(0.9);
  EXPECT_EQ(setup->dependencyStatus, "");
  s.seconds(0.2);
  EXPECT_EQ(setup->dependencyStatus, "available");
  EXPECT_TRUE(setup->appReady);
}

TEST(ServicesSetup, AnUnresolvedCheckIsLoggedAndEventsAreStillSent) {
  LocalServices local;
  FailingAnalytics analytics;
  World w;
  auto view = std::make_shared<PlatformServices>(local.view(&w.store()));
  // Swapped in before the services are installed, so their start-up meets the failing check. The
  // view keeps this address, and analytics is declared before w so that it outlives the world.
  view->analytics = &analytics;
  w.set_services(view);
  install_run_services(w);
  LogLines log;
  // 192 frames are 3 s, enough for both the dependency check at 1 s and the memory report at 2 s.
  for (int i = 0; i < 64 * 3; ++i) w.run_frame(1.0 / 64);
  EXPECT_TRUE(log.has("Could not resolve all analytics dependencies: unavailable_updating"));
  EXPECT_FALSE(w.find_object_of_type<ServicesSetup>()->appReady);
  EXPECT_EQ(analytics.recorded, 1) << "the memory report is still attempted";
}

TEST(GraphicsQualityManager, ReportsTheMemoryTwoSecondsAfterItStarts) {
  ServicesWorld s;
  // The size becomes part of the event's name, so it has to be set before the report is made.
  s.services().device().set_system_memory_mb(3072);
  s.seconds(1.9);
  EXPECT_EQ(s.services().analytics().count("system_memory3072"), 0u);
  s.seconds(0.2);
  EXPECT_EQ(s.services().analytics().count("system_memory3072"), 1u);
}

TEST(GraphicsQualityManager, KeepsThePlayersPictureQualityAndRefusesAnUnknownLevel) {
  ServicesWorld s;
  auto* q = s.w.find_object_of_type<GraphicsQualityManager>();
  for (auto [level, stored] : {std::pair{0, "low"}, std::pair{2, "high"}, std::pair{1, "medium"}}) {
    q->SetQuality(level);
    EXPECT_EQ(s.w.store().get_string("graphicsQuality"), stored);
  }
  // Medium is stored last on purpose for this check: clamping 3 would leave high and clamping -1
  // would leave low, so only a refusal keeps medium.
  q->SetQuality(3);
  q->SetQuality(-1);
  EXPECT_EQ(s.w.store().get_string("graphicsQuality"), "medium");
}

}  // namespace
}  // namespace sky::test
