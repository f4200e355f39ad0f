// The plain level picker: the levels the menu would let the player start, and nothing else.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "game/scene_flow/level_picker.hpp"
#include "tests/scene_flow/flow_world.hpp"

namespace sky::test {
namespace {

// A level needs both its mode and its own key. Level 10 has its key but mode1 is not set, so it
// stays closed; 17 opens with mode2 although it has no key, as level 1 does without any.
TEST(LevelSelection, OffersTheOpenLevelsOfOpenModesOnly) {
  struct Case {
    int level;
    bool open;
  };
  FlowWorld f;
  PreferenceStore& s = f.w.store();
  s.set_int("2", 1);   // won level 1
  s.set_int("10", 1);  // in a mode still locked
  s.set_int("mode2", 1);
  s.set_int("18", 1);
  f.enter("LevelSelection");
  auto* picker = f.w.find_object_of_type<LevelPicker>();
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->levelButtons.size(), 24u);
  for (Case c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{9, false}, Case{10, false}, Case{17, true},
                 Case{18, true}, Case{19, false}})
    EXPECT_EQ(picker->levelButtons[c.level - 1]->interactable, c.open) << "level " << c.level;
}

// The locked level is tried first, while the picker's scene is still current; afterwards the
// results are read from the world, not the picker. Level 11 stores mode 8, the number just before
// that mode's first level, 9.
TEST(LevelSelection, AnOpenLevelGoesThroughTheLoadingScreenAndALockedOneNowhere) {
  FlowWorld f;
  f.w.store().set_int("mode1", 1);
  f.w.store().set_int("11", 1);
  f.enter("LevelSelection");
  auto* picker = f.w.find_object_of_type<LevelPicker>();
  picker->PlayLevel(12);
  f.frames(1);
  EXPECT_EQ(f.scene(), "LevelSelection");
  picker->PlayLevel(11);
  f.frames(1);
  EXPECT_EQ(f.scene(), "LoadingScreen");
  EXPECT_EQ(f.w.store().get_int("level"), 11);
  EXPECT_EQ(f.w.store().get_int("mode"), 8);
}

}  // namespace
}  // namespace sky::test
