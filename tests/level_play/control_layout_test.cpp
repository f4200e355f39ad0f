// The control layout on the real gameplay scene: a control dragged on the layout screen is
// stored, sits there in play and again after a restart; a stored place off the window or a flag
// other than "true" never loses a control; the reset puts every control back.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <random>

#include "backends/sqlite/sqlite_preference_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_pointer_router.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/aircraft/layout/control_layout_handlers.hpp"
#include "game/aircraft/layout/control_layout_screen.hpp"
#include "tests/level_play/gameplay_world.hpp"

namespace sky::test {
namespace {

glm::vec2 centre(GameObject& o) {
  const Rect2 r = o.get<UiRect>()->canvas_rect();
  return (r.min + r.max) * 0.5f;
}
bool inside(GameObject& o, glm::vec2 canvas) {
  const Rect2 r = o.get<UiRect>()->canvas_rect();
  return r.min.x >= -0.01f && r.min.y >= -0.01f && r.max.x <= canvas.x + 0.01f && r.max.y <= canvas.y + 0.01f;
}

// A gameplay world on its own store (an SQLite file when given one), started on level 3.
struct Play {
  GameplayWorld g;
  explicit Play(std::shared_ptr<PreferenceStore> store = nullptr) {
    if (store) {
      g.w.set_store(store);
      Preferences::bind_store(store.get());
    }
    g.prepare(3);
    g.start();
    g.seconds(3.6);  // the controls are out
  }
  GameObject& missile() { return g.flow().missilebutton->game_object(); }
  GameObject& stick() { return *g.w.find("Stick"); }
  ControlLayoutScreen& layout() { return *g.w.find_object_of_type<ControlLayoutScreen>(true); }
  GameObject& copy(const char* name) { return *g.w.find(name); }
};

class ControlLayout : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("skyrend-layout-" + std::to_string(std::random_device{}()));
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(ControlLayout, ADraggedControlIsStoredSitsThereInPlayAndAgainAfterARestart) {
  std::filesystem::create_directories(dir);
  std::shared_ptr<PreferenceStore> store = SqlitePreferenceStore::open(dir / "prefs.db");
  glm::vec2 home;
  {
    Play p(store);
    home = centre(p.missile());
    ASSERT_TRUE(p.g.flow().pnPause);
    p.g.level().pauseButton->click();
    p.layout().Open();
    p.g.frames(1);
    EXPECT_FALSE(p.g.flow().pnPause->active_self());
    GameObject& copy = p.copy("MissileButtonLayout");
    EXPECT_EQ(centre(copy), home);
    // A real drag through the pointer router, from the copy to the middle of the screen.
    UiPointerRouter router;
    router.pointer_down(p.g.w, 0, home);
    router.pointer_move(p.g.w, 0, {500, 300});
    router.pointer_move(p.g.w, 0, {640, 360});
    router.pointer_up(p.g.w, 0, {640, 360});
    p.g.frames(1);
    EXPECT_EQ(store->get_string("Customized1", ""), "true");
    EXPECT_FLOAT_EQ(store->get_float("FireX", 0), 640);
    EXPECT_FLOAT_EQ(store->get_float("FireY", 0), 360);
    EXPECT_EQ(centre(copy), glm::vec2(640, 360));
    // Done (here by its key, Esc) goes back to the pause panel.
    router.action(p.g.w, "back", true);
    router.action(p.g.w, "back", false);
    EXPECT_FALSE(p.layout().screen->active_self());
    EXPECT_TRUE(p.g.flow().pnPause->active_self());
    p.g.flow().btn_resume();
    p.g.frames(1);
    EXPECT_EQ(centre(p.missile()), glm::vec2(640, 360));
    store->flush();
  }
  store.reset();
  Play again(SqlitePreferenceStore::open(dir / "prefs.db"));
  EXPECT_EQ(centre(again.missile()), glm::vec2(640, 360));
  EXPECT_NE(centre(again.stick()), glm::vec2(640, 360));
}

TEST_F(ControlLayout, AStoredPlaceOffTheWindowStillShowsTheWholeControl) {
  struct Case {
    float x, y, canvas_width;
  };
  for (const Case c : {Case{5000, -300, 1280}, Case{-50, 900, 1280}, Case{1250, 360, 960},
                       Case{std::numeric_limits<float>::quiet_NaN(), 100, 1280}}) {
    Play p;
    p.g.w.store().set_string("Customized1", "true");
    p.g.w.store().set_float("FireX", c.x);
    p.g.w.store().set_float("FireY", c.y);
    // A narrower window (4:3) gives a narrower canvas.
    p.g.level().gameplay_canvas->width = c.canvas_width;
    p.g.frames(2);
    EXPECT_TRUE(p.missile().active_in_hierarchy()) << c.x;
    EXPECT_TRUE(inside(p.missile(), {c.canvas_width, 720})) << c.x << "," << c.y << " on " << c.canvas_width;
  }
}

TEST_F(ControlLayout, AFlagOtherThanTrueIsIgnored) {
  for (const char* flag : {"True", "1", "yes", " true", ""}) {
    Play p;
    const glm::vec2 home = centre(p.missile());
    p.g.w.store().set_string("Customized1", flag);
    p.g.w.store().set_float("FireX", 400);
    p.g.w.store().set_float("FireY", 300);
    p.g.frames(2);
    EXPECT_EQ(centre(p.missile()), home) << '"' << flag << '"';
  }
  Play p;  // a flag of the wrong type altogether
  const glm::vec2 home = centre(p.missile());
  p.g.w.store().set_int("Customized1", 1);
  p.g.w.store().set_float("FireX", 400);
  p.g.frames(2);
  EXPECT_EQ(centre(p.missile()), home);
}

TEST_F(ControlLayout, ResetPutsEveryControlBackAndForgetsThePlaces) {
  Play p;
  const glm::vec2 missile_home = centre(p.missile()), stick_home = centre(p.stick());
  p.layout().Open();
  p.g.frames(1);
  p.g.w.find_object_of_type<Fire_Drag>(true)->OnDrag(300, 300);
  p.g.w.find_object_of_type<Movement_Drag>(true)->OnDrag(700, 500);
  p.g.frames(1);
  EXPECT_EQ(centre(p.stick()), glm::vec2(700, 500));
  p.layout().ResetLayout();
  p.g.frames(1);
  EXPECT_EQ(centre(p.missile()), missile_home);
  EXPECT_EQ(centre(p.stick()), stick_home);
  EXPECT_EQ(centre(p.copy("StickLayout")), stick_home);
  for (const char* key : {"Customized1", "FireX", "Customized7", "MovementY"}) EXPECT_FALSE(p.g.w.store().has_key(key)) << key;
}

}  // namespace
}  // namespace sky::test
