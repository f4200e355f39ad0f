// Routines that co_await routines: the parent waits, its child belongs to the same behaviour,
// stopping the parent stops the child, and every frame is freed.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/scenario/scenario_runner.hpp"
#include "tests/support/spy_log.hpp"

namespace sky::testing {
namespace {

// A local of this type lives as long as the routine frame that holds it, so live counts the frames
// not yet freed. Copies are counted too, since each of them also runs the destructor.
struct Held {
  static int live;
  Held() { ++live; }
  Held(const Held&) { ++live; }
  ~Held() { --live; }
};
int Held::live = 0;

class Pilot : public Behaviour {
 public:
  static constexpr const char* kClassName = "Pilot";
  std::vector<std::string> marks;
  int quick_runs = 0;

  Routine Sortie(double climb) {
    Held held;
    marks.push_back("sortie");
    co_await Climb(climb);
    marks.push_back("climbed");
    co_await Quick();  // never waits: the sortie goes on in the same frame
    marks.push_back("after-quick");
    co_await Climb(climb);
    marks.push_back("landed");
  }
  // Waits first on time and then on a child of its own, so a sortie can be three routines deep,
  // and each climb ends one frame after its timed wait does.
  Routine Climb(double seconds) {
    Held held;
    co_await WaitSeconds(seconds);
    co_await Level(1);
    marks.push_back("climb-done");
  }
  Routine Level(int frames) {
    Held held;
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
  }
  // Ends without ever waiting. The co_return is what makes this function a coroutine, as it has no
  // co_await.
  Routine Quick() {
    ++quick_runs;
    co_return;
  }
  Routine ManyQuick(int n) {
    for (int i = 0; i < n; ++i) co_await Quick();
    marks.push_back("many-done");
  }
  // Waits on a child that deactivates their shared owner. The mark after the wait must not appear,
  // because the parent is stopped along with the child.
  Routine Bails() {
    Held held;
    co_await Ejects();
    marks.push_back("never");
  }
  Routine Ejects() {
    Held held;
    co_await NextFrame{};
    game_object().set_active(false);  // stops this routine and its parent
    marks.push_back("ejected");
    co_await NextFrame{};
    marks.push_back("never");
  }
};

class RoutineChildTest : public ::testing::Test {
 protected:
  World w;
  Pilot* p = nullptr;
  void SetUp() override {
    w.scenes().register_scene("s", [this](World& world) { p = &world.create_object("P").add<Pilot>(); });
    w.scenes().load("s");
    run_frames(w, 2);
    // The counter is static and outlives each test's world, so it is zeroed here to keep one
    // test's leftovers out of the next one's counts.
    Held::live = 0;
  }
};

TEST_F(RoutineChildTest, TheParentGoesOnInTheFrameItsChildEnds) {
  // Starting a routine runs it at once up to its first real wait. The mark is set and the climb is
  // already live before any frame has run.
  p->start_routine(p->Sortie(0.5));
  EXPECT_EQ(p->marks, std::vector<std::string>{"sortie"});
  EXPECT_EQ(w.routines().count(), 2u) << "the sortie and its climb";
  run_frames(w, 30);  // 0.5 s: the climb's wait is over, its level-off takes one more frame
  EXPECT_EQ(p->marks, std::vector<std::string>{"sortie"});
  EXPECT_EQ(w.routines().count(), 3u);
  w.run_frame(kFrame);
  EXPECT_EQ(p->marks, (std::vector<std::string>{"sortie", "climb-done", "climbed", "after-quick"}))
      << "the level-off, the climb and the sortie all go on in the same frame";
  EXPECT_EQ(p->quick_runs, 1);
  // The second climb began in the frame just run: 30 frames for its 0.5 s and one for its
  // level-off make 31.
  run_frames(w, 31);
  EXPECT_EQ(p->marks.back(), "landed");
  EXPECT_EQ(w.routines().count(), 0u);
  EXPECT_EQ(Held::live, 0);
}

TEST_F(RoutineChildTest, StoppingTheParentStopsItsChildrenAndFreesEveryFrame) {
  RoutineHandle h = p->start_routine(p->Sortie(5));
  run_frames(w, 2);
  EXPECT_EQ(Held::live, 2);
  // No frame runs before the next check, so stopping has to free the parent and its waiting child
  // within this call.
  p->stop_routine(h);
  EXPECT_EQ(Held::live, 0);
  EXPECT_EQ(w.routines().count(), 0u);

  p->start_routine(p->Sortie(0.1));
  // Seven frames reach the point where the level-off is live under the climb. It lasts a single
  // frame, so running one more would no longer find all three levels.
  run_frames(w, 7);
  EXPECT_EQ(Held::live, 3) << "sortie, climb and level-off";
  p->game_object().set_active(false);
  EXPECT_EQ(Held::live, 0);
  EXPECT_EQ(w.routines().count(), 0u);
}

TEST_F(RoutineChildTest, AChildThatStopsItsOwnerEndsBothAtItsNextWait) {
  p->start_routine(p->Bails());
  // The first frame resumes the child, which switches its owner off, still sets its mark and ends
  // at its next wait. The other two give anything wrongly left alive a chance to run.
  run_frames(w, 3);
  EXPECT_EQ(p->marks, std::vector<std::string>{"ejected"});
  EXPECT_EQ(Held::live, 0);
  EXPECT_EQ(w.routines().count(), 0u);
}

TEST_F(RoutineChildTest, ThousandsOfChildrenThatNeverWaitDoNotGrowTheStack) {
  // No child waits, so the whole loop finishes inside this call and the results are read without
  // running a frame. If every finished child resumed its parent from a nested call, 100000 of them
  // would pile up on the stack.
  p->start_routine(p->ManyQuick(100000));
  EXPECT_EQ(p->quick_runs, 100000);
  EXPECT_EQ(p->marks, std::vector<std::string>{"many-done"});
  EXPECT_EQ(w.routines().count(), 0u);
}

TEST_F(RoutineChildTest, LiveRoutinesAreListedByNameWithTheirChildrenAndWaits) {
  p->start_routine(p->Sortie(2));
  run_frames(w, 30);
  // Parents are listed before their children. Of the climb's 2 s, 30 frames have used 0.5, which
  // leaves the 1.50 s shown.
  const std::vector<RoutineInfo> live = w.routines().describe();
  ASSERT_EQ(live.size(), 2u);
  EXPECT_EQ(live[0].name, "Pilot::Sortie");
  EXPECT_EQ(live[0].owner, p);
  // The parent's wait names its child by id, and the child's parent field points back, so the tree
  // can be followed both ways.
  EXPECT_EQ(live[0].waiting, "routine #" + std::to_string(live[1].id));
  EXPECT_EQ(live[1].name, "Pilot::Climb");
  EXPECT_EQ(live[1].parent, live[0].id);
  EXPECT_EQ(live[1].depth, 1);
  EXPECT_EQ(live[1].owner, p) << "a child belongs to its parent's behaviour";
  EXPECT_EQ(live[1].waiting, "1.50 s");
}

TEST_F(RoutineChildTest, ScenarioScriptsListTheLiveRoutinesAndExpectThemByName) {
  p->start_routine(p->Sortie(2));
  std::ostringstream out;
  ScenarioContext ctx;
  ctx.world = &w;
  ctx.out = &out;
  // The script steps the same world the sortie was started in. Its third and fourth lines hold, as
  // the climb is waiting and no level-off has begun. The fifth contradicts the third, so it has to
  // fail, and that makes the exit code 1.
  const int code = ScenarioRunner(ctx).run_text(
      "frames 30\n"
      "print routines\n"
      "expect routine Pilot::Climb true\n"
      "expect routine Pilot::Level false\n"
      "expect routine Pilot::Climb false\n",
      "t.scn");
  EXPECT_EQ(code, 1);
  // Children are indented two spaces deeper than their parent, and each line names the behaviour
  // and the object that own the routine.
  const std::string listing = "routines: 2 live\n  #1 Pilot::Sortie (Pilot on \"P\") waits routine #2\n"
                              "    #2 Pilot::Climb (Pilot on \"P\") waits 1.50 s\n";
  EXPECT_NE(out.str().find(listing), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("t.scn:5: FAILED"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("expected no live routine Pilot::Climb; live: Pilot::Sortie, Pilot::Climb"),
            std::string::npos)
      << out.str();
}

TEST(RoutineDebugName, IsTheClassAndFunctionThatMadeTheRoutine) {
  struct Case {
    const char* compiler;
    const char* name;
  };
  // The return type, the namespaces and the argument lists go, while the class and function stay.
  // A lambda keeps the function around it: Awake()::<lambda()> becomes Awake::<lambda>. A free
  // function is left with just its own name.
  for (const Case& c : std::vector<Case>{
           {"sky::Routine sky::LevelManager::lateMenuGo()", "LevelManager::lateMenuGo"},
           {"sky::Routine sky::testing::{anonymous}::Pilot::Climb(double)", "Pilot::Climb"},
           {"sky::Routine sky::fly_in(int, float)", "fly_in"},
           {"sky::GameManager::Awake()::<lambda()>", "GameManager::Awake::<lambda>"},
           {"", "routine"},
       })
    EXPECT_EQ(routine_debug_name(c.compiler), c.name) << c.compiler;
}

}  // namespace
}  // namespace sky::testing
