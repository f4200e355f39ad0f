/*
 * Collects the frame's RenderList from a real world and checks what gets into it: camera, visible
 * meshes, ground and its look, and the UI in drawing order. The fixture loads one scene and runs
 * it two frames, and the tests then change the world and collect again, often into the same list,
 * so that leftovers from an earlier frame would show. Others check what the collector adds by
 * itself, namely the notice about unsaved progress and the ring around a focused button.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/environment_looks.hpp"
#include "engine/render/ground_surface.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_collector.hpp"
#include "engine/store/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_rect.hpp"

namespace sky {
namespace {

// A world with a camera, two meshes (one hidden), the green ground and two canvases.
class CollectorTest : public ::testing::Test {
 protected:
  World w;
  GameObject* hidden = nullptr;
  Canvas* back = nullptr;

  // Makes a child that fills its parent, so tests that are not about layout need no sizes.
  GameObject& ui(GameObject& parent, const char* name) {
    auto& o = w.create_object(name, &parent);
    o.add<UiRect>().stretch = true;
    return o;
  }

  void SetUp() override {
    // The two looks are given different fog densities, so the fog in the list tells which look was
    // used.
    EnvironmentLook ground_look, sky_look;
    ground_look.fog_density = 0.01f;
    sky_look.fog_density = 0.02f;
    EnvironmentLooks::set("test_look_ground", ground_look);
    EnvironmentLooks::set("test_look_sky", sky_look);
    w.scenes().register_scene("s", [this](World& world) {
      auto& cam = world.create_object("Cam");
      cam.add<Camera>().field_of_view = 50;
      cam.transform().set_position({0, 10, -20});
      world.create_object("Heli").add<MeshRenderer>(MeshRegistry::add("test_heli", {}, {}), glm::vec4(1, 0, 0, 1));
      hidden = &world.create_object("Hidden");
      hidden->add<MeshRenderer>(MeshRegistry::add("test_truck", {}, {}));
      hidden->set_active(false);
      world.create_object("Ground").add<GroundSurface>(TerrainRegistry::add("test_ground", {}), "test_look_ground");
      // Created before the other canvas though it sorts above it: drawing in order of creation
      // would put the label first and fail the order test.
      auto& front = world.create_object("Front");
      front.add<Canvas>().sorting_order = 5;
      ui(front, "Label").add<Text>().text = "ENEMIES LEFT";
      auto& behind = world.create_object("Behind");
      back = &behind.add<Canvas>();
      Image& bar = ui(behind, "Bar").add<Image>();
      bar.fill_method = FillMethod::Horizontal;
      bar.fill_amount = 0.25f;
    });
    w.scenes().load("s");
    w.run_frame(1.0 / 60);
    w.run_frame(1.0 / 60);
  }
};

TEST_F(CollectorTest, TheFrameShowsTheDrawnCameraTheVisibleMeshesAndTheGround) {
  RenderList list;
  RenderCollector::collect(w, 1280, 720, list);
  ASSERT_TRUE(list.camera);
  EXPECT_FLOAT_EQ(list.camera->fov_y_degrees, 50);
  EXPECT_EQ(list.camera->position, glm::vec3(0, 10, -20));
  ASSERT_EQ(list.meshes.size(), 1u) << "inactive objects are not drawn";
  EXPECT_EQ(list.meshes[0].mesh, MeshRegistry::find("test_heli"));
  EXPECT_EQ(list.meshes[0].tint, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(list.environment.ground, TerrainRegistry::find("test_ground"));
  EXPECT_FLOAT_EQ(list.environment.fog_density, 0.01f) << "the ground's own look";
  w.render_settings().skybox = "test_look_sky";
  RenderCollector::collect(w, 1280, 720, list);
  EXPECT_FLOAT_EQ(list.environment.fog_density, 0.02f) << "the level's sky wins";
  EXPECT_EQ(list.environment.ground, TerrainRegistry::find("test_ground")) << "the sky changes, the ground stays";
  // An unknown sky name gives the default look; it does not fall back to the ground's own.
  w.render_settings().skybox = "no such look";
  RenderCollector::collect(w, 1280, 720, list);
  EXPECT_FLOAT_EQ(list.environment.fog_density, EnvironmentLooks::default_look().fog_density);
}

TEST_F(CollectorTest, CanvasesDrawInSortingOrderWithTheirFills) {
  RenderList list;
  RenderCollector::collect(w, 1280, 720, list);
  ASSERT_EQ(list.ui.size(), 2u);
  EXPECT_EQ(list.ui[0].kind, UiKind::Image) << "the canvas of order 0 first";
  EXPECT_EQ(list.ui[0].fill_method, UiFillMethod::Horizontal);
  EXPECT_FLOAT_EQ(list.ui[0].fill_amount, 0.25f);
  EXPECT_EQ(list.ui[1].text, "ENEMIES LEFT");
  EXPECT_EQ(list.ui[1].sorting_order, 5);
  back->sorting_order = 9;
  RenderCollector::collect(w, 1280, 720, list);
  EXPECT_EQ(list.ui.back().kind, UiKind::Image) << "raised above the other canvas";
}

TEST_F(CollectorTest, WithoutACameraOnlyTheUiIsDrawn) {
  RenderList list;
  // Fills the list with a camera and a mesh first, so the second collect has something to clear.
  // The helicopter itself stays active: its mesh goes only because there is no camera.
  RenderCollector::collect(w, 1280, 720, list);
  w.find("Cam")->set_active(false);
  RenderCollector::collect(w, 1280, 720, list);
  EXPECT_FALSE(list.camera) << "the last frame's camera does not linger";
  EXPECT_TRUE(list.meshes.empty());
  EXPECT_EQ(list.ui.size(), 2u);
}

// A store whose backend cannot write (a full disk).
class StoreThatCannotSave final : public PreferenceStore {
 public:
  size_t unsaved_change_count() const override { return unsaved; }
  size_t unsaved = 0;
};

TEST_F(CollectorTest, EveryFrameWarnsOnTopWhileProgressCannotBeSaved) {
  auto store = std::make_shared<StoreThatCannotSave>();
  w.set_store(store);
  // True only if the warning is in the list and sorts above 1000, higher than the canvases of this
  // scene. Each call collects into a new list.
  auto notice = [&] {
    RenderList list;
    RenderCollector::collect(w, 1280, 720, list);
    for (const UiDraw& d : list.ui)
      if (d.text.find("cannot be saved") != std::string::npos) return d.sorting_order > 1000;
    return false;
  };
  EXPECT_FALSE(notice());
  store->unsaved = 3;
  EXPECT_TRUE(notice());
  store->unsaved = 0;
  EXPECT_FALSE(notice()) << "the warning goes once saving works again";
}

TEST_F(CollectorTest, AStoreFileThatCouldNotBeOpenedIsNamedOnTopOfEveryFrameEvenBeforeAnyChange) {
  // Nothing is written to this store. The notice has to come from the failed opening alone and
  // carry both the path and the reason.
  w.set_store(std::make_shared<UnopenedPreferenceStore>("/home/p/.local/share/skyrend/prefs.sqlite3", "the file is read-only"));
  RenderList list;
  RenderCollector::collect(w, 1280, 720, list);
  const auto notice = std::find_if(list.ui.begin(), list.ui.end(),
                                   [](const UiDraw& d) { return d.text.find("will not be kept") != std::string::npos; });
  ASSERT_NE(notice, list.ui.end());
  EXPECT_GT(notice->sorting_order, 1000);
  EXPECT_NE(notice->text.find("/home/p/.local/share/skyrend/prefs.sqlite3"), std::string::npos) << notice->text;
  EXPECT_NE(notice->text.find("the file is read-only"), std::string::npos) << notice->text;
}

TEST(UnsavedNoticePlace, TheNoticeCoversNoPanelTitleAndStaysPutForSmallWords) {
  // On a first run with a store that could not be opened the notice sat over the privacy
  // panel's title.
  const glm::vec2 canvas{1280, 720}, size{900, 64};
  const auto words = [](float y, float font) { return UiDraw::label({200, y}, {880, 60}, "Your privacy", font, glm::vec4(1)); };
  struct Case {
    const char* what;
    std::vector<UiDraw> drawn;
    float top;
  };
  // The notice is 64 high and has three places: 192, the foot at 720 - 64 - 12 = 644, and 12 at
  // the top. Words in an 18 font do not push it away, those in 26 and 40 do. In the last case,
  // going by the label boxes, it would cover 56 of the title at 192, 56 at the foot and only 26 at
  // the top (50 to 76), so the top is taken.
  const Case cases[] = {
      {"nothing under it", {}, 192},
      {"a mark's distance under it", {words(200, 18)}, 192},
      {"a title under it", {words(215, 40)}, 720 - 64 - 12},
      {"a title under it and a caption at the foot", {words(215, 40), words(650, 26)}, 12},
      {"titles everywhere, the least at the top", {words(200, 40), words(640, 40), words(50, 40)}, 12},
  };
  for (const Case& c : cases) {
    const float top = RenderCollector::notice_top(c.drawn, canvas, size);
    EXPECT_FLOAT_EQ(top, c.top) << c.what;
  }
}

TEST_F(CollectorTest, TheFocusRingFramesAButtonWithoutCoveringItsFaceAndStandsOutFromIt) {
  // A yellow face, a dark one, and bare words with no face at all (a lock and its caption).
  struct Case {
    const char* name;
    bool face;
    glm::vec4 colour;
  };
  // Bare has no Image, and its empty colour makes the contrast below count from black.
  for (const Case c : {Case{"Gold", true, {1, 0.8f, 0.1f, 1}}, Case{"Navy", true, {0.1f, 0.2f, 0.36f, 0.92f}},
                       Case{"Bare", false, {}}}) {
    GameObject& b = w.create_object(c.name, w.find("Front"));
    UiRect& r = b.add<UiRect>();
    r.anchor = {0.5f, 0.5f};
    r.size = {200, 60};
    if (c.face) b.add<Image>().color = c.colour;
    b.add<Button>().focused = true;
    // The caption is the button's child and is drawn after it, so its place in the list marks
    // where the button's own drawing ends.
    ui(b, "Caption").add<Text>().text = "LOCKED";
    w.run_frame(1.0 / 60);
    RenderList list;
    RenderCollector::collect(w, 1280, 720, list);
    const Rect2 button = r.canvas_rect();
    auto caption = std::find_if(list.ui.begin(), list.ui.end(), [](const UiDraw& d) { return d.text == "LOCKED"; });
    ASSERT_NE(caption, list.ui.end());
    // What is drawn for the button before its words: the frame, then the face.
    std::vector<UiDraw> frame;
    // Keeps plain rectangles that start within 8 units of the button and drops the face by its
    // colour. A ring drawn further out than that would not be found, and the check for an empty
    // frame would fail.
    for (auto it = list.ui.begin(); it != caption; ++it)
      if (it->kind == UiKind::Rect && !it->sprite && it->colour != c.colour && it->position.x >= button.min.x - 8 &&
          it->position.x <= button.max.x + 8 && it->position.y >= button.min.y - 8 && it->position.y <= button.max.y + 8)
        frame.push_back(*it);
    ASSERT_FALSE(frame.empty()) << c.name;
    float best_contrast = 0;
    for (const UiDraw& d : frame) {
      const bool inside = d.position.x > button.min.x - 0.5f && d.position.y > button.min.y - 0.5f &&
                          d.position.x + d.size.x < button.max.x + 0.5f && d.position.y + d.size.y < button.max.y + 0.5f;
      // The comparisons are strict, so a line that just touches the button's edge does not count
      // as lying over it.
      const bool overlaps = d.position.x < button.max.x && button.min.x < d.position.x + d.size.x &&
                            d.position.y < button.max.y && button.min.y < d.position.y + d.size.y;
      EXPECT_FALSE(inside || overlaps) << c.name << ": the ring lies over the face or the words";
      // Distance between the two colours without alpha. One line that stands out is enough, so a
      // ring may pair a light line with a dark one to suit both the yellow face and the navy one.
      best_contrast = std::max(best_contrast, glm::length(glm::vec3(d.colour) - glm::vec3(c.colour)));
    }
    EXPECT_GT(best_contrast, 0.6f) << c.name << ": no line of the ring stands out from the face";
    // The destroy is carried out by the frame that follows. Without it the search in the next case
    // would find this button's caption first, as all three read the same.
    w.destroy(&b);
    w.run_frame(1.0 / 60);
  }
}

TEST_F(CollectorTest, NestedPartsAndPanelsSitWhereTheirParentsPutThem) {
  GameObject& body = w.create_object("Body");
  body.transform().set_position({3, 4, 5});
  // Turned on all three axes and scaled, so that combining the parents' transforms in the wrong
  // order gives a different matrix.
  body.transform().set_euler_angles({10, 70, 5});
  body.transform().set_local_scale({2, 2, 2});
  GameObject& hub = w.create_object("Hub", &body);
  hub.transform().set_local_position({0, 1, 0});
  hub.transform().set_local_euler_angles({0, 30, 0});
  GameObject& blade = w.create_object("Blade", &hub);
  blade.transform().set_local_position({1, 0, 0.5f});
  // Uses the hidden truck's mesh name again. The truck stays inactive, so the list holds the
  // helicopter first and this blade second.
  blade.add<MeshRenderer>(MeshRegistry::add("test_truck", {}, {}));
  GameObject& panel = w.create_object("Panel", w.find("Front"));
  UiRect& panel_rect = panel.add<UiRect>();
  panel_rect.anchor = {1, 0};
  panel_rect.size = {300, 200};
  panel_rect.position = {-160, 110};
  GameObject& icon = w.create_object("Icon", &panel);
  UiRect& icon_rect = icon.add<UiRect>();
  icon_rect.anchor = {0, 1};
  icon_rect.size = {40, 40};
  icon.add<Image>();
  w.run_frame(1.0 / 60);

  RenderList list;
  RenderCollector::collect(w, 1280, 720, list);
  ASSERT_EQ(list.meshes.size(), 2u);
  EXPECT_EQ(list.meshes[1].model, blade.transform().world_matrix()) << "exactly the transform's own matrix";
  ASSERT_EQ(list.ui.size(), 3u);
  const Rect2 at = icon_rect.canvas_rect();
  EXPECT_EQ(list.ui.back().position, at.min);
  // Rects are centred on their anchor point plus position. The panel's centre is 1280 - 160 = 1120
  // across and 110 down, so its left edge is at 970 and its top at 10. The icon sits on the
  // panel's lower left corner, (970, 210), and half its size less gives (950, 190).
  EXPECT_EQ(at.min, glm::vec2(1280 - 160 - 150 - 20, 110 - 100 + 200 - 20));
}

}  // namespace
}  // namespace sky
