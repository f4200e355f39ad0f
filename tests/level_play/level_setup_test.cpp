// The level setup on the real gameplay scene: which level and aircraft are flown and where,
// what a bad stored value falls back to, the second wave, and the level-ending targets.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/level_play/explosion_force.hpp"
#include "game/level_play/target.hpp"
#include "game/level_play/timers.hpp"
#include "tests/level_play/gameplay_world.hpp"
#include "tests/support/spy_log.hpp"

namespace sky::test {
namespace {

// Collects every log message while a test runs. The once keys are reset first, so a message
// reported once in an earlier test is heard again here. The sink writes into the fixture's own
// list and must be removed in TearDown, before that list is destroyed.
class LevelSetup : public ::testing::Test {
 protected:
  GameplayWorld g;
  std::vector<std::string> log;
  void SetUp() override {
    Log::reset_once_keys();
    Log::set_sink([this](LogLevel, std::string_view m) { log.emplace_back(m); });
  }
  void TearDown() override { Log::set_sink({}); }
  // Matches any part of a message, so a test can name the telling words without fixing the whole
  // wording.
  bool logged(const std::string& part) const {
    for (auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(LevelSetup, TheStoredLevelAndAircraftAreFlownAndTheOthersRemoved) {
  g.prepare(6, 3);
  g.start();
  LevelManager& lm = g.level();
  EXPECT_EQ(lm.curLevel, 6);
  EXPECT_EQ(lm.jetno, 3);
  ASSERT_TRUE(lm.Player);
  EXPECT_TRUE(lm.Player->active_self());
  EXPECT_TRUE(lm.playerFlightModel);
  // A Ref to a destroyed object tests false, so this counts the aircraft still existing, not just
  // the visible ones.
  int alive = 0;
  for (auto& jet : lm.PlayerJets) alive += jet ? 1 : 0;
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(lm.enemyCounter->text, std::to_string(lm.quota()));
  EXPECT_EQ(lm.sceneSky, "sky_green");
  // The level's parts arrive in order: after 1 s the sky scene is loaded but the level object is
  // still hidden, and by 2.6 s it is active. Tests that need the level's objects therefore wait
  // 2.6 s.
  g.seconds(1);
  EXPECT_TRUE(g.w.scenes().is_loaded("green"));
  EXPECT_FALSE(lm.current()->LevelObject->active_self());
  g.seconds(1.6);
  EXPECT_TRUE(lm.current()->LevelObject->active_self());
  int levels = 0;
  for (auto& l : lm.myLevels) levels += l.LevelObject ? 1 : 0;
  EXPECT_EQ(levels, 1);
}

// Aircraft 6 is stored beforehand, yet level 2 flies 1 and level 4 flies 2, and that choice
// replaces the stored one. Each pair gets a new world, so the first choice cannot leak into the
// second.
TEST_F(LevelSetup, LevelsTwoAndFourFlyTheirOwnAircraftAndKeepIt) {
  for (auto [level, aircraft] : {std::pair{2, 1}, std::pair{4, 2}}) {
    GameplayWorld w;
    w.prepare(level, 6);
    w.start();
    EXPECT_EQ(w.level().jetno, aircraft) << level;
    EXPECT_EQ(w.w.store().get_int("currentPlayer"), aircraft) << level;
  }
}

TEST_F(LevelSetup, TheAircraftStartsAtTheTutorialSpawnUntilALevelHasBeenCompleted) {
  g.prepare(9);
  g.start();
  const glm::vec3 tutorial = g.level().tutorialSpawnPoint->transform().position();
  EXPECT_EQ(g.level().Player->transform().position(), tutorial);

  // A second world with its own store differs only in completeTutDone, which must be set before
  // start because the spawn point is chosen there.
  GameplayWorld done;
  done.prepare(9);
  done.w.store().set_int("completeTutDone", 1);
  done.start();
  EXPECT_EQ(done.level().Player->transform().position(), done.level().current()->SpawnPoint->transform().position());
}

// The level is clamped to 1 to 24, so 40 plays 24 and -3 plays 1. The corrected level is written
// back, while the unlock count and the score keep their values.
TEST_F(LevelSetup, AStoredLevelOutsideTheCampaignPlaysTheNearestLevelAndKeepsTheProgress) {
  g.prepare(40);
  g.w.store().set_int("levelUnlock", 17);
  g.w.store().set_int("score", 9000);
  g.start();
  EXPECT_EQ(g.level().curLevel, 24);
  EXPECT_EQ(g.w.store().get_int("level"), 24);
  EXPECT_EQ(g.w.store().get_int("levelUnlock"), 17);
  EXPECT_EQ(g.w.store().get_int("score"), 9000);
  EXPECT_TRUE(logged("stored level 40"));

  GameplayWorld low;
  low.prepare(-3);
  low.start();
  EXPECT_EQ(low.level().curLevel, 1);
}

// Unlike a bad level, a bad aircraft index is corrected for this flight only: 12 flies aircraft 0,
// and the store still says 12.
TEST_F(LevelSetup, AStoredAircraftIndexOutsideTheHangarFliesTheFirstAndLeavesTheStore) {
  g.prepare(5, 12);
  g.start();
  EXPECT_EQ(g.level().jetno, 0);
  EXPECT_TRUE(g.level().Player);
  EXPECT_EQ(g.w.store().get_int("currentPlayer"), 12);
  EXPECT_TRUE(logged("aircraft index 12"));
}

TEST_F(LevelSetup, TheObjectiveShowsAtThreeAndAHalfSecondsForFiveSeconds) {
  g.prepare(3);
  g.start();
  LevelManager& lm = g.level();
  EXPECT_EQ(lm.instruction->sprite, "target_bracket");
  // The checks stand 0.1 s to either side of the 3.5 s mark. Five seconds after the second one is
  // 8.6 s, just past the end at 8.5 s.
  g.seconds(3.4);
  EXPECT_FALSE(lm.objecivePanel->active_self());
  EXPECT_FALSE(lm.gameplayPanel->active_self());
  g.seconds(0.2);
  EXPECT_TRUE(lm.objecivePanel->active_self());
  EXPECT_TRUE(lm.gameplayPanel->active_self());
  EXPECT_TRUE(lm.gameplayButtons->active_self());
  EXPECT_EQ(lm.objecivePanelText->text, lm.current()->Objectives);
  g.seconds(5);
  EXPECT_FALSE(lm.objecivePanel->active_self());
}

TEST_F(LevelSetup, BeforeTheFirstLevelTutorialTheFirstModeStartsWithTheTutorialPicture) {
  g.prepare(1);
  // The flag has to be cleared between prepare and start, because the opening picture and the
  // disabled buttons are already settled when start returns.
  g.w.store().set_int("levelNo1Tut", 0);
  g.start();
  LevelManager& lm = g.level();
  EXPECT_EQ(lm.instruction->sprite, lm.instructionSprites[0]);
  EXPECT_FALSE(lm.pauseButton->interactable);
  EXPECT_FALSE(lm.camButton->interactable);
  // The tutorial's stick stage takes the objective's place.
  g.seconds(3.6);
  EXPECT_FALSE(lm.objecivePanel->active_self());
  EXPECT_TRUE(lm.joyStickEffect->active_self());
}

TEST_F(LevelSetup, TheSecondWaveIsReleasedOnceByItsTrigger) {
  g.prepare(6);  // released after five kills
  g.start();
  g.seconds(3);
  LevelManager& lm = g.level();
  GameObject* wave = lm.current()->secondaryEnemiesObject.get();
  ASSERT_NE(wave, nullptr);
  // Four kills stay one short of the trigger; the fifth releases the wave. The two frames give the
  // level time to notice the new count.
  g.kill(4);
  g.frames(2);
  EXPECT_FALSE(wave->active_self());
  g.kill(1);
  g.frames(2);
  EXPECT_TRUE(wave->active_self());
  EXPECT_EQ(lm.objecivePanelText->text, lm.current()->secondaryObjectives);
  // A marker text shows whether the second call does anything: a repeated release would write the
  // secondary objective over it.
  lm.objecivePanelText->text = "changed";
  lm.enableSecondaryEnemies();
  EXPECT_EQ(lm.objecivePanelText->text, "changed");
}

TEST_F(LevelSetup, ATimeLimitOfZeroFailsTheLevelAfterOneSecondUnlessItIsSettled) {
  g.prepare(5);
  g.start();
  // The timer is only looked up once the level object is active, after 2.6 s.
  g.seconds(2.6);
  Timers* timer = Timers::instance;
  ASSERT_NE(timer, nullptr);
  timer->timess = 0;
  // With the limit at zero, nothing has happened after 0.9 s and the level is lost by 1.1 s. The
  // clock then stays at 0.
  g.seconds(0.9);
  EXPECT_FALSE(g.level().isComp);
  g.seconds(0.2);
  EXPECT_TRUE(g.level().isComp);
  EXPECT_TRUE(g.flow().isOver);
  EXPECT_EQ(timer->timess, 0);

  GameplayWorld won;
  won.prepare(5);
  won.start();
  won.seconds(2.6);
  // Meeting the quota settles the level before the limit is set to zero, so three seconds at or
  // below zero no longer lose it.
  won.kill(won.level().quota());
  won.frames(1);
  Timers::instance->timess = 0;
  won.seconds(3);
  EXPECT_LT(Timers::instance->timess, 0);  // the clock runs on below zero
  EXPECT_FALSE(won.flow().isOver);
}

// A target on the level object, hit by "Bullet" objects.
struct TargetHit : LevelSetup {
  Target* target = nullptr;
  GameObject* bullet = nullptr;
  // Waits until the level object is active before hanging the target under it. IsPlayer is set
  // before the closing frame, so the target has its role from its first frame on. Only the tag
  // makes the round count as a bullet.
  void make(bool is_player) {
    g.prepare(2);
    g.start();
    g.seconds(2.6);
    GameObject& o = g.w.create_object("Crate", g.level().current()->LevelObject.get());
    target = &o.add<Target>();
    target->IsPlayer = is_player;
    bullet = &g.w.create_object("Round");
    bullet->set_tag("Bullet");
    g.frames(1);
  }
};

TEST_F(TargetHit, SeveralBulletsBeforeTheTargetIsGoneCountOneKill) {
  make(false);
  const int kills = g.level().totalKills;
  // The handlers are called directly with no frame between them, so all three hits reach the
  // target before it is removed. Each raises hitsTaken, but only the first counts as a kill.
  target->on_collision_enter(Collision{bullet, 300});
  target->on_collision_enter(Collision{bullet, 300});
  target->on_trigger_enter(*bullet);
  EXPECT_EQ(g.level().totalKills, kills + 1);
  EXPECT_EQ(target->hitsTaken, 3);
  EXPECT_TRUE(target->Death);
  EXPECT_EQ(target->health, 0);
  EXPECT_TRUE(logged("keels" + std::to_string(kills + 1)));
  // The Ref is taken while the target still exists and turns empty once the object is destroyed;
  // the plain target pointer must not be used after that.
  Ref<GameObject> gone(&target->game_object());
  g.seconds(0.2);
  EXPECT_FALSE(gone);
}

TEST_F(TargetHit, OtherObjectsDoNothingAndOneOfOursLosesTheLevel) {
  make(true);
  // The rock has no "Bullet" tag, so its collision is ignored. The bullet then ends the game, and
  // the loss adds nothing to the kill total.
  GameObject& rock = g.w.create_object("Rock");
  target->on_collision_enter(Collision{&rock, 50});
  EXPECT_FALSE(target->Death);
  target->on_collision_enter(Collision{bullet, 300});
  EXPECT_TRUE(g.flow().isOver);
  EXPECT_EQ(g.level().totalKills, 0);
}

// The pick is random, hence the 50 repeats. With n sounds the index runs from 1 to n - 1: always 1
// for two, 1 to 3 for four. A single sound gives 0, and none gives -1.
TEST(ExplosionSound, PicksAmongAllButTheFirstAndCopesWithFewerThanTwo) {
  World w;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(explosionForce::pick_sound(w, 2), 1);
  for (int i = 0; i < 50; ++i) {
    const int a = explosionForce::pick_sound(w, 4);
    EXPECT_GE(a, 1);
    EXPECT_LE(a, 3);
  }
  EXPECT_EQ(explosionForce::pick_sound(w, 1), 0);
  EXPECT_EQ(explosionForce::pick_sound(w, 0), -1);
}

}  // namespace
}  // namespace sky::test
