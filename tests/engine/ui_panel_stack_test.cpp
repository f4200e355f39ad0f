#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_collector.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/key_shortcut.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_pointer_router.hpp"
#include "engine/ui/ui_rect.hpp"
#include "tests/support/ui_element.hpp"

namespace sky::testing {
namespace {

// Two see-through full-screen panels on one canvas, each with a button at the same spot, a back
// shortcut and a caption; "Far" is built first (under "Near" in hierarchy order) and brings a
// camera of lower depth than the one always on.
class PanelStackTest : public ::testing::Test {
 protected:
  World w;
  UiPointerRouter router;
  GameObject *far = nullptr, *near = nullptr, *far_cam = nullptr;
  Camera* near_cam = nullptr;
  std::vector<std::string> clicked;

  GameObject& panel(GameObject& canvas, const std::string& name) {
    GameObject& p = ui_element(w, canvas, name, {0, 0}, {1280, 720});
    p.add<UiPanel>();
    GameObject& b = ui_element(w, p, name + "Button", {500, 300}, {200, 80});
    b.add<Image>();
    b.add<Button>().add_listener([this, name] { clicked.push_back(name); });
    b.add<Text>().text = name;
    GameObject& back = ui_element(w, p, name + "Back", {0, 0}, {0, 0});
    back.add<Button>().add_listener([this, name] { clicked.push_back(name + " back"); });
    back.add<KeyShortcut>("back");
    back.get<Button>()->focusable = false;
    return p;
  }

  void SetUp() override {
    w.scenes().register_scene("menu", [this](World& world) {
      far_cam = &world.create_object("FarCam");
      far_cam->add<Camera>().depth = 1;
      near_cam = &world.create_object("NearCam").add<Camera>();
      near_cam->depth = 2;
      auto& c = world.create_object("Canvas");
      c.add<Canvas>().keyboard_navigation = true;
      far = &panel(c, "Far");
      far->get<UiPanel>()->view = far_cam;
      near = &panel(c, "Near");
    });
    w.scenes().load("menu");
    w.run_frame(1.0 / 60);
  }

  std::vector<std::string> drawn_texts() {
    RenderList frame;
    RenderCollector::collect(w, 1280, 720, frame);
    std::vector<std::string> out;
    for (const UiDraw& d : frame.ui)
      if (!d.text.empty()) out.push_back(d.text);
    return out;
  }
  void press_and_back() {
    router.pointer_down(w, 0, {600, 340});
    router.pointer_up(w, 0, {600, 340});
    router.action(w, "back", true);
    router.action(w, "back", false);
  }
};

TEST_F(PanelStackTest, OnlyThePanelShownLastIsDrawnPressedAndHearsTheKeys) {
  // Built last, "Near" is in front; its camera of higher depth draws (no panel view is in front).
  press_and_back();
  EXPECT_EQ(clicked, (std::vector<std::string>{"Near", "Near back"}));
  EXPECT_EQ(drawn_texts(), std::vector<std::string>{"Near"});

  // Showing "Far" again while it is already shown brings it to the front, with its camera, though
  // it sits first in the hierarchy and its camera is of lower depth.
  clicked.clear();
  far->set_active(true);
  press_and_back();
  EXPECT_EQ(clicked, (std::vector<std::string>{"Far", "Far back"}));
  EXPECT_EQ(drawn_texts(), std::vector<std::string>{"Far"});
  EXPECT_EQ(Camera::drawn(w), far_cam->get<Camera>());
  const auto focus = UiPointerRouter::focus_candidates(w);
  EXPECT_EQ(focus, std::vector<GameObject*>{far->find_child("FarButton")});

  // The panel's view draws even when a menu switched that camera off; once "Far" goes, the
  // cameras decide again.
  far_cam->set_active(false);
  EXPECT_EQ(Camera::drawn(w), far_cam->get<Camera>());
  far->set_active(false);
  EXPECT_EQ(Camera::drawn(w), near_cam);
  clicked.clear();
  press_and_back();
  EXPECT_EQ(clicked, (std::vector<std::string>{"Near", "Near back"}));
}

}  // namespace
}  // namespace sky::testing
