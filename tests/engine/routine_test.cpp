/*
 * Checks when a behaviour's coroutines resume and when they are freed, and how operations are
 * called by name. The fixture loads a scene with one Runner, whose routines add a word to marks
 * once their waits are over; the tests step the world frame by frame and compare the words and
 * their order. Counted objects held inside some routines show whether a coroutine frame still
 * exists. The later tests use a Caller with bound operations, reached through delayed calls, the
 * global bindings and a button.
 */
#include <gtest/gtest.h>

#include "engine/core/bindings.hpp"
#include "engine/ui/button.hpp"
#include "tests/support/spy_log.hpp"

namespace sky::testing {
namespace {

// Counts live instances, so a test can see that a stopped routine freed its frame.
struct Counted {
  static int live;
  Counted() { ++live; }
  // Copies are counted too, since each copy runs the destructor; without this the count would drop
  // below the true number.
  Counted(const Counted&) { ++live; }
  ~Counted() { --live; }
};
int Counted::live = 0;

class Runner : public Behaviour {
 public:
  static constexpr const char* kClassName = "Runner";
  std::vector<std::string> marks;

  Routine Scaled(double s) {
    // Lives in the coroutine frame across the wait, so it is destroyed either when the routine
    // ends or when its frame is freed while waiting.
    Counted held;
    co_await WaitSeconds(s);
    marks.push_back("scaled");
  }
  Routine Real(double s) {
    co_await WaitRealSeconds(s);
    marks.push_back("real");
  }
  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) co_await NextFrame{};
    marks.push_back("frames");
  }
  Routine Until(bool* flag) {
    // The condition is a local of the coroutine and so outlasts the wait. The bool it points to
    // belongs to the caller and must live as long as the routine waits.
    auto cond = [flag] { return *flag; };
    co_await WaitUntil(cond);
    marks.push_back("until");
  }
  Routine Async(AsyncHandle op) {
    co_await WaitFor(op);
    marks.push_back(op->failed() ? "async-failed" : "async");
  }
  Routine StopsOwner() {
    Counted held;
    co_await NextFrame{};
    game_object().set_active(false);  // stops this very routine
    marks.push_back("after-stop");    // still runs: a routine stops at its next wait
    co_await NextFrame{};
    marks.push_back("never");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  World w;
  Runner* r = nullptr;
  void SetUp() override {
    // The scene builds the Runner, and the world keeps it; r only points at it and must not be
    // used once the object is destroyed.
    w.scenes().register_scene("s", [this](World& world) { r = &world.create_object("R").add<Runner>(); });
    w.scenes().load("s");
    run_frames(w, 2);
    // The count is static and carries over from test to test, so each one starts it again from 0.
    Counted::live = 0;
  }
};

TEST_F(RoutineTest, APauseHoldsScaledWaitsButNotRealOnes) {
  r->start_routine(r->Scaled(1.0));
  r->start_routine(r->Real(1.0));
  w.time().set_time_scale(0);
  // With the scale at 0 these frames add nothing to scaled time but go past one real second, so
  // only the real wait ends. The scaled one still has its whole second to go.
  run_frames(w, 90);
  EXPECT_EQ(r->marks, std::vector<std::string>{"real"});
  w.time().set_time_scale(1);
  run_frames(w, 61);
  EXPECT_EQ(r->marks, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, WaitsNeverResumeInTheFrameTheyStarted) {
  r->start_routine(r->Scaled(0));
  r->start_routine(r->Frames(1));
  // Even a wait of 0 seconds suspends: nothing may be marked before the next frame, in which both
  // routines resume in the order they were started.
  EXPECT_TRUE(r->marks.empty());
  w.run_frame(kFrame);
  EXPECT_EQ(r->marks, (std::vector<std::string>{"scaled", "frames"}));
}

TEST_F(RoutineTest, ConditionAndAsyncWaitsResumeOnceSatisfied) {
  bool flag = false;
  auto op = std::make_shared<AsyncOperation>();
  r->start_routine(r->Until(&flag));
  r->start_routine(r->Async(op));
  run_frames(w, 5);
  EXPECT_TRUE(r->marks.empty());
  flag = true;
  // Finishing with an error text makes the operation count as failed, yet it ends the wait just as
  // a success would.
  op->finish("E42");
  w.run_frame(kFrame);
  EXPECT_EQ(r->marks, (std::vector<std::string>{"until", "async-failed"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndFreesWhatTheyHeld) {
  r->start_routine(r->Scaled(1.0));
  // A routine runs up to its first wait inside start_routine, so held exists before any frame has
  // passed.
  EXPECT_EQ(Counted::live, 1);
  r->game_object().set_active(false);
  EXPECT_EQ(Counted::live, 0) << "the frame is freed at once";
  r->game_object().set_active(true);
  run_frames(w, 120);
  EXPECT_TRUE(r->marks.empty()) << "a stopped routine does not come back on reactivation";
}

TEST_F(RoutineTest, StoppingByHandleStopsOnlyThatRoutine) {
  RoutineHandle h = r->start_routine(r->Scaled(0.5));
  r->start_routine(r->Frames(3));
  r->stop_routine(h);
  // Stopping also clears the caller's handle, so it no longer tests as a running routine.
  EXPECT_FALSE(h);
  run_frames(w, 60);
  EXPECT_EQ(r->marks, std::vector<std::string>{"frames"});
  EXPECT_EQ(Counted::live, 0);
}

TEST_F(RoutineTest, DestroyingTheOwnerFreesItsWaitingRoutines) {
  r->start_routine(r->Scaled(5));
  r->start_routine(r->Scaled(5));
  EXPECT_EQ(Counted::live, 2);
  w.destroy(&r->game_object());
  // The counts are read after a further frame has run, once the destruction has been carried out.
  w.run_frame(kFrame);
  EXPECT_EQ(Counted::live, 0);
  EXPECT_EQ(w.routines().count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatStopsItsOwnerEndsSafelyAtItsNextWait) {
  r->start_routine(r->StopsOwner());
  // The first resume deactivates the owner, marks "after-stop" and reaches the second wait. There
  // the routine ends, freeing held, so the later frames have nothing to resume.
  run_frames(w, 3);
  EXPECT_EQ(r->marks, std::vector<std::string>{"after-stop"});
  EXPECT_EQ(Counted::live, 0);
}

TEST_F(RoutineTest, RoutinesOnAnInactiveObjectAreNotStarted) {
  r->game_object().set_active(false);
  RoutineHandle h = r->start_routine(r->Scaled(0.1));
  // An empty handle is how the caller learns that the start was refused; the zero count shows that
  // no frame was left behind.
  EXPECT_FALSE(h);
  EXPECT_EQ(Counted::live, 0);
}

TEST_F(RoutineTest, ThousandsOfChainedWaitsDoNotGrowTheStack) {
  // Each of the 5000 waits ends in a frame of its own. If every resume nested inside the one
  // before, the stack would deepen with each wait.
  r->start_routine(r->Frames(5000));
  run_frames(w, 5001);
  EXPECT_EQ(r->marks, std::vector<std::string>{"frames"});
}

class Caller : public Behaviour {
 public:
  static constexpr const char* kClassName = "Caller";
  int hits = 0;
  int last = 0;
  // Only what is listed here can be reached by name: last is a member too, but has no bound name.
  static void bind(Binder<Caller>& b) {
    b.op("Hit", &Caller::Hit);
    b.op("HitBy", &Caller::HitBy);
    b.field("hits", &Caller::hits);
  }
  void Hit() { ++hits; }
  void HitBy(int n) { hits += n; last = n; }
};

TEST(CallsByName, FireAfterTheirScaledDelay) {
  World w;
  Caller* c = nullptr;
  w.scenes().register_scene("s", [&](World& world) { c = &world.create_object("C").add<Caller>(); });
  w.scenes().load("s");
  run_frames(w, 2);
  c->invoke("Hit", 0.5f);
  EXPECT_TRUE(c->is_invoking("Hit"));
  // The half second is not over after 29 frames and is over after 31, so the call falls within the
  // two frames run next.
  run_frames(w, 29);
  EXPECT_EQ(c->hits, 0);
  run_frames(w, 2);
  EXPECT_EQ(c->hits, 1);
  EXPECT_FALSE(c->is_invoking("Hit"));

  std::string err;
  // The text "4" is converted to the int that HitBy takes: 1 + 4 = 5. The two calls after it, with
  // unreadable and with missing arguments, are refused before HitBy runs, so hits stays 5.
  EXPECT_TRUE(Bindings::global().call(*c, "HitBy", {"4"}, &err));
  EXPECT_EQ(c->hits, 5);
  EXPECT_FALSE(Bindings::global().call(*c, "HitBy", {"four"}, &err));
  EXPECT_FALSE(Bindings::global().call(*c, "HitBy", {}, &err));
  EXPECT_EQ(c->hits, 5);
  EXPECT_EQ(Bindings::global().read(*c, "hits").number(), 5);
  EXPECT_TRUE(Bindings::global().read(*c, "nothing").is_none());
}

// A mistyped name is caught when the wiring is made, not when the call comes: counted and
// logged (and in debug builds a stop), and the call itself still does nothing.
TEST(CallsByName, AMistypedNameIsAWiringFaultWhenTheWiringIsMade) {
  World w;
  Caller* c = nullptr;
  Button* button = nullptr;
  w.scenes().register_scene("s", [&](World& world) {
    c = &world.create_object("C").add<Caller>();
    button = &world.create_object("B").add<Button>();
  });
  w.scenes().load("s");
  run_frames(w, 2);
  // Must come before the wrong names below, since a fatal fault would end the test process in
  // debug builds.
  Bindings::global().set_wiring_faults_fatal(false);
  // The fault count is global and may already hold faults from elsewhere, so only the growth is
  // compared.
  const size_t before = Bindings::global().wiring_faults();
  c->invoke("NoSuchOperation", 0.1f);
  // This is the second and last fault, as the line after it names a bound operation; that is why
  // its text is looked for at the back of the list.
  button->add_call(c, "Hti");
  button->add_call(c, "Hit");
  EXPECT_EQ(Bindings::global().wiring_faults(), before + 2);
  EXPECT_NE(Bindings::global().wiring_fault_texts().back().find("\"Hti\", which Caller does not bind"),
            std::string::npos);
  run_frames(w, 10);
  // The button carries one wrong call and one right one; the wrong one must not keep the right one
  // from running.
  EXPECT_TRUE(button->click());
  EXPECT_EQ(c->hits, 1);
#ifndef NDEBUG
  Bindings::global().set_wiring_faults_fatal(true);
  // The death test runs its statement in a child process, so this process goes on after the stop.
  EXPECT_DEATH(button->add_call(c, "Hti"), "wiring fault");
#endif
}

}  // namespace
}  // namespace sky::testing
