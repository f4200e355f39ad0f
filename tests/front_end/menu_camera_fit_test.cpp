// The menu's panels sit on a canvas that changes shape with the window; the aircraft on the
// stand must keep its size and place beside them, or a long jet runs off a 4:3 window and
// under the hangar's stat panel.
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/camera_math.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "tests/front_end/menu_world.hpp"

namespace sky::test {
namespace {

TEST(MenuCameraFit, TheStandLandsOnTheSameCanvasPointsAtEveryWindowShape) {
  struct Shape {
    int w, h;
  };
  // Nose and tail of a long jet on the stand, and a point above it.
  const glm::vec3 points[] = {{-7, 1, 0}, {7, 1, 0}, {0, 3, 2}};
  for (bool hangar : {false, true}) {
    const char* camera = hangar ? "hangar" : "home";
    std::vector<glm::vec2> at_16x9;
    for (const Shape s : {Shape{1280, 720}, {1024, 768}, {800, 600}, {2560, 1080}, {1600, 900}}) {
      MenuWorld m;
      m.services.device().set_screen_size(s.w, s.h);
      m.store().set_int("avatar1", 1);
      m.open_menu();
      if (hangar) MainMenuUI::instance->PLayMode();
      m.frames(1);
      GameObject* view = hangar ? MainMenuUI::instance->jetCam.get() : MainMenuUI::instance->mainCam.get();
      ASSERT_NE(view, nullptr);
      ASSERT_TRUE(view->active_in_hierarchy()) << camera;
      const Camera* cam = view->get<Camera>();
      const glm::vec2 canvas = canvas_size_for_screen(s.w, s.h);
      for (size_t i = 0; i < std::size(points); ++i) {
        const std::optional<glm::vec2> p = world_to_canvas(cam->view(), canvas, points[i]);
        ASSERT_TRUE(p.has_value());
        const glm::vec2 from_centre = *p - canvas * 0.5f;
        if (s.w == 1280) {
          at_16x9.push_back(from_centre);
          EXPECT_EQ(cam->field_of_view, 60.0f);  // the lens as set, to the bit
        } else {
          EXPECT_NEAR(from_centre.x, at_16x9[i].x, 0.5f) << camera << " " << s.w << "x" << s.h << " point " << i;
          EXPECT_NEAR(from_centre.y, at_16x9[i].y, 0.5f) << camera << " " << s.w << "x" << s.h << " point " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace sky::test
