// Rebinding a control: the press goes to the action, a press another action held is swapped,
// and no action is ever left without an input by it.
#include "engine/input/control_bindings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace sky {
namespace {

using Outcome = ControlBindings::Rebind::Outcome;
using List = std::vector<std::string>;

struct Case {
  const char* name;
  ControlDevice device;
  const char* action;
  const char* input;
  Outcome outcome;
  List action_after;
  const char* other;  // the action that held the input, "" for none
  List other_after;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

ControlBindings fixture() {
  ControlBindings b;
  b.keys = {{"fire_gun", {"Space"}},       {"dodge", {"E"}},       {"stick_left", {"A", "Left"}},
            {"fire_missile", {"F", "Return"}}, {"camera", {"C", "F"}}, {"screenshot", {}},
            {"ui_press", {"Return", "Space"}}};
  b.pad = {{"fire_missile", {"lefttrigger", "a"}}, {"dodge", {"b"}}, {"ui_press", {"a"}}};
  return b;
}

int shared_flight_keys(const ControlBindings& b) {
  int n = 0;
  for (auto& [a, list] : b.keys)
    for (auto& [o, other] : b.keys)
      if (a < o && !ControlBindings::menu_action(a) && !ControlBindings::menu_action(o))
        for (auto& k : list) n += static_cast<int>(std::count(other.begin(), other.end(), k));
  return n;
}

class Rebinding : public ::testing::TestWithParam<Case> {};

TEST_P(Rebinding, MovesOrSwapsTheInputAndSaysWhich) {
  const Case& c = GetParam();
  ControlBindings b = fixture();
  const ControlBindings before = b;
  const auto r = b.rebind(c.device, c.action, c.input);
  EXPECT_EQ(r.outcome, c.outcome);
  EXPECT_EQ(*b.find(c.device, c.action), c.action_after);
  EXPECT_EQ(r.other_action, c.other);
  if (*c.other) { EXPECT_EQ(*b.find(c.device, c.other), c.other_after); }
  if (c.outcome == Outcome::Refused || c.outcome == Outcome::Unchanged) { EXPECT_EQ(b, before) << "nothing changes"; }
  if (!ControlBindings::menu_action(c.action)) { EXPECT_EQ(b.keys["ui_press"], before.keys.at("ui_press")); }
  // A rebind never binds one input to two flight actions where it was not so before.
  EXPECT_LE(shared_flight_keys(b), shared_flight_keys(before));
}

const auto K = ControlDevice::Keyboard;
const auto P = ControlDevice::Gamepad;
INSTANTIATE_TEST_SUITE_P(
    Cases, Rebinding,
    ::testing::Values(
        Case{"FreeKeyReplacesTheFirst", K, "stick_left", "J", Outcome::Bound, {"J", "Left"}, "", {}},
        Case{"SameKeyAgain", K, "fire_gun", "Space", Outcome::Unchanged, {"Space"}, "", {}},
        Case{"OwnSecondKeyComesFirst", K, "stick_left", "Left", Outcome::Bound, {"Left", "A"}, "", {}},
        Case{"TakenKeySwapped", K, "fire_gun", "E", Outcome::Swapped, {"E"}, "dodge", {"Space"}},
        // The old key is already the other action's too: it only loses the taken one.
        Case{"TakenKeyOtherHasTheOldOne", K, "fire_missile", "C", Outcome::Swapped, {"C", "Return"}, "camera", {"F"}},
        Case{"NothingToGiveBackRefused", K, "screenshot", "E", Outcome::Refused, {}, "dodge", {"E"}},
        Case{"NothingToGiveBackButOtherKeepsOne", K, "screenshot", "Left", Outcome::Swapped, {"Left"}, "stick_left", {"A"}},
        // Menu and flight actions share keys on purpose: no conflict between them.
        Case{"SwapLeavesTheMenuKeysAlone", K, "fire_gun", "Return", Outcome::Swapped, {"Return"}, "fire_missile", {"F", "Space"}},
        Case{"MenuActionKeepsFlightKeys", K, "ui_press", "E", Outcome::Bound, {"E", "Space"}, "", {}},
        Case{"PadButtonSwapped", P, "dodge", "lefttrigger", Outcome::Swapped, {"lefttrigger"}, "fire_missile", {"b", "a"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControlBindingsStandard, EveryFlightInputBelongsToOneActionOnly) {
  const ControlBindings b = ControlBindings::standard();
  for (const auto* table : {&b.keys, &b.pad}) {
    std::map<std::string, std::string> owner;
    for (auto& [action, list] : *table)
      for (auto& input : list) {
        const std::string key = (ControlBindings::menu_action(action) ? "menu:" : "flight:") + input;
        EXPECT_TRUE(owner.emplace(key, action).second) << input << " is both " << owner[key] << "'s and " << action << "'s";
      }
  }
}

}  // namespace
}  // namespace sky
