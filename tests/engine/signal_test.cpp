/*
 * Checks how signals call their slots and how connections control a slot's lifetime. Connecting
 * returns a Connection that must be kept, because its destruction removes the slot; this is why
 * the tests hold them in named variables. Emission order, moved connections, changes made during
 * an emission and the separation of event types between worlds are each pinned down by recording
 * what was heard.
 */
#include "engine/core/signal.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace sky {
namespace {

// Lower numbers run first, and the two slots at 20 keep the order in which they connected. The
// slot connected last without a number still runs ahead of 10, so the default order lies below 10.
TEST(Signal, SlotsRunByOrderThenByConnectionWhateverTheOrderTheyConnectedIn) {
  Signal<int> s;
  std::vector<std::string> calls;
  // The slot copies its name, since the parameter dies when note returns, but shares the calls
  // list by reference.
  auto note = [&](std::string name) { return [&calls, name](int v) { calls.push_back(name + std::to_string(v)); }; };
  Connection c1 = s.connect(note("stats"), 30);
  Connection c2 = s.connect(note("counter"), 20);
  Connection c3 = s.connect(note("coins"), 10);
  Connection c4 = s.connect(note("counter-b"), 20);
  Connection c5 = s.connect(note("plain"));
  s.emit(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"plain7", "coins7", "counter7", "counter-b7", "stats7"}));
}

TEST(Signal, AConnectionIsScopedMovableAndMayOutliveItsSignal) {
  int heard = 0;
  // Held in an optional so that the signal can be destroyed while a connection to it still exists.
  std::optional<Signal<>> s(std::in_place);
  Connection kept = s->connect([&] { ++heard; });
  {
    // Its scope ends before the emission. Had the slot survived, heard would be 101 and not 1.
    Connection gone = s->connect([&] { heard += 100; });
  }
  Connection moved = std::move(kept);
  EXPECT_FALSE(kept.connected());
  EXPECT_TRUE(moved.connected());
  s->emit();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(s->slot_count(), 1u);
  s.reset();
  EXPECT_FALSE(moved.connected());
  moved.reset();  // the signal is gone: nothing to take out, no crash
}

// Removal acts at once, so third is skipped in the first emission, while a slot added midway waits
// for the next. The second emission then finds second and late.
TEST(Signal, SlotsThatDisconnectOrConnectDuringAnEmissionTakeEffectAtOnceOrNextTime) {
  Signal<> s;
  std::vector<std::string> calls;
  Connection first, second, third, late;
  first = s.connect([&] {
    calls.push_back("first");
    first.reset();   // itself: its own call finishes safely
    third.reset();   // a later one: not called any more in this emission
    late = s.connect([&] { calls.push_back("late"); });
  });
  second = s.connect([&] { calls.push_back("second"); });
  third = s.connect([&] { calls.push_back("third"); });
  s.emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  s.emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "late"}));
}

// The event type and the world together select the signal: a Boom of size 3 in world a adds 3
// there and reaches neither b's Boom slot nor a's Other slot.
TEST(EventChannels, EachWorldHasItsOwnSignalPerEventType) {
  struct Boom {
    int size;
  };
  struct Other {};
  World a, b;
  int heard_a = 0, heard_b = 0, other = 0;
  Connection ca = a.events().of<Boom>().connect([&](const Boom& e) { heard_a += e.size; });
  Connection cb = b.events().of<Boom>().connect([&](const Boom& e) { heard_b += e.size; });
  Connection co = a.events().of<Other>().connect([&](const Other&) { ++other; });
  a.events().of<Boom>().emit(Boom{3});
  EXPECT_EQ(heard_a, 3);
  EXPECT_EQ(heard_b, 0);
  EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace sky
