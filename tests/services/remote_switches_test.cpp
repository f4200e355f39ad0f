// The remote switches end to end: fetched when the menu starts, read when a paused level is
// resumed or left for the menu. No file, a broken file or a slow fetch never hold the menu.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/core/world.hpp"
#include "engine/platform/local_services.hpp"
#include "game/level_play/game_manager.hpp"
#include "game/player_data/preferences.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/remote_config_fetch.hpp"
#include "tests/platform/temp_dir.hpp"

namespace sky::test {
namespace {

struct RemoteRig {
  TempDir dir;
  std::unique_ptr<LocalServices> services;
  std::unique_ptr<World> w;

  explicit RemoteRig(const char* remote_file) {
    if (remote_file) std::ofstream(dir.path() / LocalRemoteConfig::kFileName) << remote_file;
    services = std::make_unique<LocalServices>(dir.path());
    w = std::make_unique<World>();
    w->set_services(std::make_shared<PlatformServices>(services->view(&w->store())));
    Preferences::bind_store(&w->store());
    register_game_scenes(w->scenes());
    AdsManager::network = AdsManager::Network::Main;
    AdsManager::install(*w).LoadAd();
    w->store().set_int("levelNo1Tut", 1);
  }
  ~RemoteRig() {
    w.reset();
    Preferences::bind_store(nullptr);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) w->run_frame(1.0 / 60);
  }
  // The menu starts, its fetch is read and activated on the next frame.
  void start_menu() {
    w->scenes().load("SelectHelicopter");
    frames(2);
    ASSERT_EQ(w->scenes().active_scene(), "SelectHelicopter") << "the menu never waits for the fetch";
    services->remote_config().wait_for_fetches();
    frames(1);
  }
  void start_menu_without_waiting() {
    w->scenes().load("SelectHelicopter");
    frames(2);
  }
  // Pause and resume once, then pause and leave for the menu; the interstitials each showed.
  std::pair<int, int> pause_adverts() {
    w->scenes().load("SkyrendGamePlay");
    frames(120);
    AdsManager& ads = *AdsManager::Instance;
    GameManager::instance->btn_pause();
    const int before_resume = ads.interstitialsShown;
    GameManager::instance->btn_resume();
    const int on_resume = ads.interstitialsShown - before_resume;
    ads.CloseAd();
    GameManager::instance->btn_pause();
    const int before_home = ads.interstitialsShown;
    GameManager::instance->btn_MainMenu_PauseHome();
    return {on_resume, ads.interstitialsShown - before_home};
  }
};

TEST(RemoteSwitches, EveryMenuStartAsksForAFetch) {
  RemoteRig r(nullptr);
  r.start_menu();
  r.w->scenes().load("SelectHelicopter");
  r.frames(2);
  EXPECT_EQ(r.w->find_object_of_type<RemoteConfigFetch>()->fetchesStarted, 1) << "a new menu object per start";
  EXPECT_NE(r.w->find_object_of_type<RemoteConfigFetch>(), nullptr);
}

TEST(RemoteSwitches, BothOffWithoutARemoteFileOrWithABrokenOne) {
  for (const char* file : {static_cast<const char*>(nullptr), "{\"skyrend_heli_Pause_inter_ad_active\": tru"}) {
    RemoteRig r(file);
    r.start_menu();
    EXPECT_FALSE(r.services->remote_config().get_bool(RemoteConfig::kPauseInterAdKey));
    EXPECT_FALSE(r.services->remote_config().get_bool(RemoteConfig::kResumeInterAdKey));
    EXPECT_EQ(r.pause_adverts(), std::make_pair(0, 0)) << (file ? "broken file" : "no file");
  }
}

TEST(RemoteSwitches, OnWithARemoteFileEachShowsItsAdvert) {
  struct Case {
    const char* file;
    std::pair<int, int> adverts;  // on resume, on leaving for the menu
  };
  const Case cases[] = {
      {R"({"skyrend_heli_Pause_inter_ad_active": true, "skyrend_heli_resume_inter_ad_active": true})", {1, 1}},
      {R"({"skyrend_heli_Pause_inter_ad_active": true, "skyrend_heli_resume_inter_ad_active": false})", {0, 1}},
      {R"({"skyrend_heli_resume_inter_ad_active": true})", {1, 0}},
  };
  for (const Case& c : cases) {
    RemoteRig r(c.file);
    r.start_menu();
    EXPECT_EQ(r.pause_adverts(), c.adverts) << c.file;
  }
}

TEST(RemoteSwitches, ASlowRemoteNeverHoldsTheMenuOrThePauseMenu) {
  RemoteRig r(nullptr);
  // A pipe nobody writes to yet: the fetch hangs on it like a remote that does not answer.
  const auto pipe = r.dir.path() / LocalRemoteConfig::kFileName;
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  r.w->scenes().load("SelectHelicopter");
  r.frames(2);
  EXPECT_EQ(r.w->scenes().active_scene(), "SelectHelicopter");
  EXPECT_EQ(r.pause_adverts(), std::make_pair(0, 0)) << "no answer yet: both switches off";
  // The answer arrives late, during the level: the next read of a switch sees it.
  std::ofstream(pipe) << R"({"skyrend_heli_resume_inter_ad_active": true})";
  r.services->remote_config().wait_for_fetches();
  r.frames(1);
  EXPECT_TRUE(r.services->remote_config().get_bool(RemoteConfig::kResumeInterAdKey));
}

TEST(RemoteSwitches, ARemoteThatNeverAnswersDoesNotHoldTheExit) {
  auto r = std::make_unique<RemoteRig>(nullptr);
  ASSERT_EQ(mkfifo((r->dir.path() / LocalRemoteConfig::kFileName).c_str(), 0600), 0);
  r->start_menu_without_waiting();
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread([rig = r.release(), done] {
    delete rig;
    *done = true;
  }).detach();
  for (int i = 0; i < 200 && !*done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(*done) << "the game's exit waited for a remote that never answers";
}

TEST(RemoteSwitches, ASwitchIsOffUntilTheFetchHasBeenActivated) {
  RemoteRig r(R"({"skyrend_heli_resume_inter_ad_active": true})");
  r.w->scenes().load("SelectHelicopter");
  r.frames(2);
  r.services->remote_config().wait_for_fetches();
  EXPECT_FALSE(r.services->remote_config().get_bool(RemoteConfig::kResumeInterAdKey)) << "read, not yet active";
  r.frames(1);
  EXPECT_TRUE(r.services->remote_config().get_bool(RemoteConfig::kResumeInterAdKey));
}

}  // namespace
}  // namespace sky::test
