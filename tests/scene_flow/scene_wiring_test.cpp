// Every scene the game registers is built and played for a few seconds, and every button call
// and call scheduled by name made on the way names an operation its target binds. A mistyped
// name in a builder used to wait silently until a player pressed that button.
#include <gtest/gtest.h>

#include "engine/core/bindings.hpp"
#include "game/game_setup.hpp"
#include "game/player_data/player_keys.hpp"
#include "tests/scene_flow/flow_world.hpp"

namespace sky::test {
namespace {

TEST(SceneWiring, EverySceneWiresOnlyOperationsItsTargetsBind) {
  Bindings::global().set_wiring_faults_fatal(false);  // report every fault, not just the first
  const size_t before = Bindings::global().wiring_faults();
  std::vector<std::string> scenes;
  {
    FlowWorld f;
    ASSERT_FALSE(setup_game(f.w).has_value());
    scenes = f.w.scenes().names();
  }
  EXPECT_GE(scenes.size(), 10u);
  for (const std::string& name : scenes) {
    FlowWorld f;
    ASSERT_FALSE(setup_game(f.w).has_value());
    keys::privacy.set(f.w.store(), 1);
    f.enter(name);
    f.seconds(3);  // calls scheduled at start and the first timed steps
  }
  const auto& faults = Bindings::global().wiring_fault_texts();
  for (size_t i = before; i < faults.size(); ++i) ADD_FAILURE() << faults[i];
#ifndef NDEBUG
  Bindings::global().set_wiring_faults_fatal(true);
#endif
}

}  // namespace
}  // namespace sky::test
