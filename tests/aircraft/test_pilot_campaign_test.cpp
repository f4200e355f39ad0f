#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "game/aircraft/enemy_jet_pilot.hpp"
#include "tests/aircraft/test_pilot.hpp"

namespace sky {
namespace {

using test::fly_level;
using test::LevelRun;
using test::PilotStyle;

struct QuietLog {
  QuietLog() { Log::set_enabled(false); }
  ~QuietLog() { Log::set_enabled(true); }
};

void print(const char* who, const LevelRun& r) {
  std::printf("%-6s level %2d: %s at %6.1f s, hp %3d/%3d, kills %d/%d\n", who, r.level,
              r.won ? "won " : r.died ? "died" : r.end_time >= 0 ? "lost" : "open", r.end_time, r.hp, r.hp_max, r.kills,
              r.quota);
}

// A player who steers roughly at the enemies and holds the gun wins the first levels, the first
// two with most of the aircraft left. Deterministic: one fixed seed.
TEST(TestPilotCampaign, TheTestPilotWinsTheFirstThreeLevels) {
  QuietLog quiet;
  struct Case {
    int level;
    double within;     // seconds from the scene start
    double min_health; // share of hit points left
  };
  for (const Case c : {Case{1, 60, 0.8}, Case{2, 90, 0.6}, Case{3, 150, 0.25}}) {
    const LevelRun r = fly_level(c.level, PilotStyle::Chase, 1, c.within);
    print("chase", r);
    EXPECT_TRUE(r.won) << "level " << c.level << ": " << r.kills << " of " << r.quota << " kills";
    EXPECT_FALSE(r.died) << "level " << c.level;
    ASSERT_GT(r.hp_max, 0);
    EXPECT_GE(static_cast<double>(r.hp) / r.hp_max, c.min_health) << "level " << c.level;
  }
}

// Doing nothing in the first level may lose it, but slowly.
TEST(TestPilotCampaign, AnIdlePlayerSurvivesTheFirstMinuteOfTheFirstLevel) {
  QuietLog quiet;
  const LevelRun r = fly_level(1, PilotStyle::Idle, 1, 60);
  EXPECT_FALSE(r.died) << "shot down after " << r.end_time << " s";
  EXPECT_GT(r.hp, r.hp_max / 2);
}

// The balance table for levels 1-8 over a few seeds (run with --gtest_also_run_disabled_tests).
TEST(TestPilotCampaign, DISABLED_PrintsTheBalanceTableOfTheFirstMode) {
  QuietLog quiet;
  const int seeds = std::getenv("SKY_SEEDS") ? std::atoi(std::getenv("SKY_SEEDS")) : 3;
  const int aircraft = std::getenv("SKY_AIRCRAFT") ? std::atoi(std::getenv("SKY_AIRCRAFT")) : 0;
  std::vector<int> levels;
  if (const char* only = std::getenv("SKY_LEVELS")) {
    for (std::istringstream in(only); in;) {
      int n = 0;
      if (in >> n) levels.push_back(n);
    }
  }
  if (levels.empty())
    for (int level = 1; level <= 8; ++level) levels.push_back(level);
  for (int level : levels) {
    for (int s = 1; s <= seeds; ++s) print("chase", fly_level(level, PilotStyle::Chase, s, 180, aircraft));
    if (std::getenv("SKY_CHASE_ONLY")) continue;
    print("idle", fly_level(level, PilotStyle::Idle, 1));
    print("gun", fly_level(level, PilotStyle::Gun, 1));
  }
}

}  // namespace
}  // namespace sky

namespace sky {
namespace {
// Scratch: where the enemies sit relative to the player, once a second.
TEST(TestPilotCampaign, DISABLED_Trace) {
  QuietLog quiet;
  const int level = std::getenv("SKY_LEVEL") ? std::atoi(std::getenv("SKY_LEVEL")) : 1;
  const bool chase = std::getenv("SKY_CHASE") != nullptr;
  test::TestPilotFlight f(1);
  PreferenceStore& s = f.w.store();
  s.set_int("level", level);
  s.set_int("levelNo1Tut", 1);
  s.set_int("completeTutDone", 1);
  f.w.scenes().load("SkyrendGamePlay");
  if (!chase) f.w.input().set_button("Fire4", true);
  // SKY_SCRIPT="15:0.3,16:0": the stick's x at those seconds.
  std::vector<std::pair<double, float>> script;
  if (const char* sc = std::getenv("SKY_SCRIPT")) {
    std::istringstream in(sc);
    double at = 0;
    float v = 0;
    char colon = 0, comma = 0;
    while (in >> at >> colon >> v) {
      script.emplace_back(at, v);
      in >> comma;
    }
  }
  const int every = std::getenv("SKY_EVERY") ? std::atoi(std::getenv("SKY_EVERY")) : 60;
  for (int i = 0; i < 60 * 60; ++i) {
    f.w.run_frame(1.0 / 60);
    if (chase) f.steer(f.w);
    for (auto& [at, v] : script)
      if (std::abs(i / 60.0 - at) < 1e-6) f.w.input().set_axis("Mouse X", v);
    if (i % every != 0) continue;
    PlayerController* pc = PlayerController::first_active(f.w);
    if (!pc) { if (i > 120) { std::printf("dead\n"); break; } continue; }
    const glm::vec3 p = pc->transform().position();
    std::printf("t=%5.1f p=(%6.0f %5.0f %6.0f) hp=%d kills=%d", i / 60.0, p.x, p.y, p.z,
                pc->game_object().get<DamageManager>()->HP, LevelManager::Instance->totalKills);
    for (GameObject* o : f.w.find_all_with_tag("Enemy")) {
      const glm::vec3 l = glm::inverse(pc->transform().rotation()) * (o->transform().position() - p);
      std::printf(" [%s %4.0f %4.0f %4.0f]", o->name().substr(0, 4).c_str(), l.x, l.y, l.z);
      if (EnemyJetPilot* j = o->get<EnemyJetPilot>()) {
        const glm::vec3 to = p - o->transform().position();
        const float off = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(to), o->transform().forward()), -1.0f, 1.0f)));
        std::printf("{d%.0f a%d f%d off%.0f y%.0f}", glm::length(to), j->attacking, j->firing, off, o->transform().position().y);
      }
    }
    std::printf("\n");
  }
}
}  // namespace
}  // namespace sky
