// Draws real frames off-screen and checks the pixels: sky at the top, ground below, the aircraft
// where the camera maths says they are, HUD text, UI fills. Skipped where no GL context exists.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>
#include <stb/stb_image.h>

#include "backends/sdl_gl/gl_renderer.hpp"
#include "backends/sdl_gl/sdl_gl_window.hpp"
#include "engine/physics/terrain_height.hpp"
#include "engine/render/camera_math.hpp"
#include "game/content/meshes/aircraft_layout.hpp"
#include "game/content/meshes/mesh_builder.hpp"
#include "game/content/sprites/game_sprites.hpp"
#include "game/content/game_content.hpp"
#include "game/content/terrains/game_terrains.hpp"

namespace sky {
namespace {

// Pixels are packed three bytes each, row after row from the top with no padding, so canvas
// coordinates index them directly. A default Image has size 0 and no pixels.
struct Image {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  glm::vec3 at(int x, int y) const {
    // For the sky probe at (640, 90) in a 1280-wide picture this gives (90 * 1280 + 640) * 3 =
    // 347520. The index is not checked, so x and y must lie inside the image.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3;
    return glm::vec3(rgb[i], rgb[i + 1], rgb[i + 2]) / 255.0f;
  }
};

// A file that cannot be opened gives an empty Image, not an exception, which is why tests assert
// the width before they sample pixels.
Image load_png(const std::filesystem::path& p) {
  Image img;
  int n = 0;
  // The final 3 makes stb convert to RGB whatever the file holds, and at() relies on that stride.
  // The file's own channel count lands in n and is not needed.
  unsigned char* data = stbi_load(p.string().c_str(), &img.w, &img.h, &n, 3);
  if (data) {
    img.rgb.assign(data, data + static_cast<std::size_t>(img.w) * static_cast<std::size_t>(img.h) * 3);
    stbi_image_free(data);
  }
  return img;
}

std::filesystem::path out_dir() {
  const char* dir = std::getenv("SKYREND_SCREENSHOT_DIR");
  // An unset variable and an empty one both fall back to the test framework's temporary folder.
  std::filesystem::path p = dir && *dir ? dir : ::testing::TempDir();
  std::filesystem::create_directories(p);
  return p;
}

// Registers before looking up, so a handle can be had before any frame is drawn. Registration
// therefore runs again on each call and has to tolerate that.
SpriteHandle game_sprite(const char* name) {
  register_game_sprites();
  return SpriteRegistry::find(name);
}

// Applied to a vertex from right to left: scale, then yaw about +Y, then move. The fourth column
// stays equal to pos, which lets a test read an aircraft's position back from its matrix.
glm::mat4 place(glm::vec3 pos, float yaw_degrees, float scale = 1.0f) {
  return glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), pos), glm::radians(yaw_degrees), {0, 1, 0}),
                    glm::vec3(scale));
}

class GlRendererTest : public ::testing::Test {
 protected:
  // The video driver has to be chosen before the window is created. The last argument of setenv is
  // 0, so a driver already set in the environment wins.
  static void SetUpTestSuite() {
    // Without a display the offscreen driver still gives a GL context (EGL).
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions o;
    o.hidden = true;
    o.vsync = false;
    std::string error;
    // Ownership passes to the raw static pointer, and TearDownTestSuite deletes it.
    window_ = SdlGlWindow::create(o, &error).release();
    if (!window_) {
      skip_reason_ = new std::string(error);
      return;
    }
    renderer_ = new GlRenderer(*window_);
  }
  static void TearDownTestSuite() {
    // The renderer goes before the window it was built on. After a failed start these pointers are
    // null and delete does nothing.
    delete renderer_;
    delete window_;
    delete skip_reason_;
    renderer_ = nullptr;
    window_ = nullptr;
    skip_reason_ = nullptr;
  }
  void SetUp() override {
    // Skipping here, before each test body, keeps the tests from dereferencing a null renderer.
    if (!renderer_) GTEST_SKIP() << "no GL context: " << (skip_reason_ ? *skip_reason_ : "");
    if (renderer_->width() != 1280 || renderer_->height() != 720)
      GTEST_SKIP() << "window is " << renderer_->width() << "x" << renderer_->height() << ", checks assume 1280x720";
  }

  // Goes through the written PNG, so the checks cover drawing and screenshot saving together. It
  // uses EXPECT because the ASSERT macros cannot be used in a function that returns a value.
  Image draw_and_read(const RenderList& list, const std::string& name) {
    renderer_->render(list);
    const std::filesystem::path p = out_dir() / name;
    EXPECT_TRUE(renderer_->screenshot(p));
    std::cout << "[ picture  ] " << p.string() << "\n";
    return load_png(p);
  }

  // Draws `list` with `r` (which keeps its frames), writes the frame as `name` and reads it back;
  // `draws` receives the frame's draw calls.
  static Image draw_kept(GlRenderer& r, const RenderList& list, const std::string& name, int& draws) {
    r.render(list);
    draws = r.last_frame_stats().draw_calls;
    const std::filesystem::path p = out_dir() / name;
    EXPECT_TRUE(r.screenshot(p));
    return load_png(p);
  }

  static SdlGlWindow* window_;
  static GlRenderer* renderer_;
  static std::string* skip_reason_;
};

SdlGlWindow* GlRendererTest::window_ = nullptr;
GlRenderer* GlRendererTest::renderer_ = nullptr;
std::string* GlRendererTest::skip_reason_ = nullptr;

// The green land from above a valley, a helicopter close by, a jet further out, and a HUD.
RenderList green_scene() {
  RenderList list;
  list.environment = GameContent::environments().find("green")->look;
  list.time_seconds = 12.0f;
  CameraView cam;
  // The camera height is taken from the terrain under it, so it stays 70 units above the ground if
  // the land's shape changes.
  const float ground = terrain_height(terrain(GameTerrain::Green), 0.0f, -400.0f);
  cam.position = {0.0f, ground + 70.0f, -400.0f};
  cam.rotation = glm::angleAxis(glm::radians(8.0f), glm::vec3(1, 0, 0));  // nose a little down
  cam.fov_y_degrees = 60.0f;
  list.camera = cam;
  // 3 down over 28 ahead is about 6 degrees below level, close to the camera's 8 degree tilt, so
  // the helicopter appears near the middle of the frame's height.
  const glm::vec3 heli = cam.position + glm::vec3(-4.0f, -3.0f, 28.0f);
  const AircraftLayout& h = player_aircraft_layout(0);
  const glm::mat4 body = place(heli, 35.0f);
  // The body must stay first in the list: the frame test reads meshes[0] to find the helicopter.
  list.meshes.push_back({mesh(h.body), body});
  // The rotor spins about its own axis first, is then moved to its pivot, and last follows the
  // body. In another order it would swing around the wrong point.
  list.meshes.push_back({mesh(h.main_rotor), body * glm::translate(glm::mat4(1.0f), h.main_rotor_pivot) *
                                           glm::rotate(glm::mat4(1.0f), 0.4f, h.main_rotor_axis)});
  list.meshes.push_back({mesh(h.tail_rotor), body * glm::translate(glm::mat4(1.0f), h.tail_rotor_pivot)});
  list.meshes.push_back({mesh(player_aircraft_layout(6).body), place(cam.position + glm::vec3(14.0f, 4.0f, 55.0f), -20.0f)});
  UiDraw score = UiDraw::label({24, 16}, {400, 48}, "SCORE 1250", 36.0f, {1, 1, 1, 1});
  score.bold = true;
  score.outline_colour = {0, 0, 0, 0.8f};
  score.outline_width = 2.0f;
  list.ui.push_back(score);
  list.ui.push_back(UiDraw::rect({1040, 16}, {216, 40}, {0, 0, 0, 0.45f}, 0, 10.0f));
  list.ui.push_back(UiDraw::image({1046, 20}, {32, 32}, game_sprite("coin"), {1.0f, 0.8f, 0.2f, 1.0f}, 1));
  list.ui.push_back(UiDraw::label({1086, 16}, {160, 40}, "500", 30.0f, {1, 0.9f, 0.4f, 1}, UiTextAlign::MiddleLeft, 1));
  return list;
}

TEST_F(GlRendererTest, GreenLandFrameShowsSkyAboveGroundAircraftAndHudText) {
  const RenderList list = green_scene();
  const Image img = draw_and_read(list, "skyrend_green_check.png");
  ASSERT_EQ(img.w, 1280);
  ASSERT_EQ(img.h, 720);

  // Row 90 looks about 23 degrees above the view axis, so 15 above level after the 8 degree tilt.
  // Row 700 looks about 37 degrees below level.
  const glm::vec3 sky = img.at(640, 90);
  EXPECT_GT(sky.b, sky.r) << "top of the frame should be blue sky";
  EXPECT_GT(sky.b, 0.5f);
  const glm::vec3 ground = img.at(640, 700);
  EXPECT_GT(ground.g, ground.b) << "bottom of the frame should be green land";

  // The helicopter is drawn where the camera maths puts it, and it is not sky or grass there.
  const auto heli_px = world_to_canvas(*list.camera, {1280, 720}, glm::vec3(list.meshes[0].model[3]));
  ASSERT_TRUE(heli_px.has_value());
  const glm::vec3 heli = img.at(static_cast<int>(heli_px->x), static_cast<int>(heli_px->y));
  EXPECT_GT(glm::length(heli - sky), 0.2f);
  EXPECT_LT(heli.b, 0.5f) << "olive airframe expected at the helicopter's centre";

  int text_pixels = 0;
  // The scan stays inside the score label's box, rows 16 to 63. It covers 276 * 48 = 13248 pixels,
  // of which more than 300 must be nearly white.
  for (int y = 16; y < 64; ++y)
    for (int x = 24; x < 300; ++x) {
      const glm::vec3 c = img.at(x, y);
      text_pixels += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
    }
  EXPECT_GT(text_pixels, 300) << "white HUD text expected at the top left";
  const RenderStats s = renderer_->last_frame_stats();
  // Helicopter body, main rotor, tail rotor and the jet.
  EXPECT_EQ(s.meshes, 4);
  EXPECT_GE(s.draw_calls, 7);  // sky, terrain, water, four meshes, UI
}

// Low over the ground, looking down, in several headings: the ground's blocks under and behind
// the camera are partly out of view, and the rows of them that are left out must not leave a gap.
TEST_F(GlRendererTest, GroundLeavesNoGapsWhereHalfItsBlockIsOutOfView) {
  RenderList list;
  list.environment = GameContent::environments().find("green")->look;
  CameraView cam;
  const float ground = terrain_height(terrain(GameTerrain::Green), 0.0f, -400.0f);
  cam.position = {0.0f, ground + 25.0f, -400.0f};
  for (float heading : {0.0f, 45.0f, 90.0f, 180.0f, 270.0f}) {
    cam.rotation = glm::angleAxis(glm::radians(heading), glm::vec3(0, 1, 0)) *
                   glm::angleAxis(glm::radians(50.0f), glm::vec3(1, 0, 0));
    list.camera = cam;
    const Image img = draw_and_read(list, "skyrend_ground_gaps.png");
    // Looking this far down the whole frame is grass; a gap shows the grey-blue of the sky's
    // lower half or the lake under the ground.
    int gaps = 0;
    for (int y = 0; y < 720; y += 8)
      for (int x = 0; x < 1280; x += 8) {
        const glm::vec3 c = img.at(x, y);
        gaps += c.g < c.b + 0.1f;
      }
    EXPECT_EQ(gaps, 0) << "a gap in the ground, heading " << heading;
  }
}

TEST_F(GlRendererTest, AnAircraftMarkedForShadowDarkensTheGroundBelowIt) {
  RenderList list;
  list.environment = GameContent::environments().find("desert")->look;
  const glm::vec3 heli(100.0f, terrain_height(terrain(GameTerrain::Desert), 100.0f, 200.0f) + 15.0f, 200.0f);
  CameraView cam;
  // From behind and above, so the patch on the ground and the aircraft fall on different pixels.
  cam.position = heli + glm::vec3(0.0f, 30.0f, -45.0f);
  // The ground point is 45 below and 45 ahead of the camera, so 45 degrees down, while the
  // aircraft is about 34 degrees down. A 40 degree tilt puts them on opposite sides of the centre.
  cam.rotation = glm::angleAxis(glm::radians(40.0f), glm::vec3(1, 0, 0));
  list.camera = cam;
  list.meshes.push_back({mesh(GameMesh::Player2Body), place(heli, 0.0f)});
  const glm::vec3 below(heli.x, terrain_height(terrain(GameTerrain::Desert), heli.x, heli.z), heli.z);
  const auto px = world_to_canvas(cam, {1280, 720}, below);
  ASSERT_TRUE(px.has_value());
  const int x = static_cast<int>(px->x), y = static_cast<int>(px->y);

  // Both pictures differ only in the shadow flag and are sampled at the same pixel, so ground
  // colour and lighting cancel out of the comparison.
  const glm::vec3 lit = draw_and_read(list, "skyrend_shadow_off.png").at(x, y);
  list.meshes[0].shadow = true;
  const glm::vec3 shaded = draw_and_read(list, "skyrend_shadow_on.png").at(x, y);
  EXPECT_LT(shaded.r + shaded.g + shaded.b, 0.85f * (lit.r + lit.g + lit.b));
}

TEST_F(GlRendererTest, ScreenshotCannotBeWrittenToAMissingFolder) {
  renderer_->render(green_scene());
  // out_dir() creates only the base folder, so the subfolder is absent. The frame was rendered
  // first, which leaves the path as the reason to fail.
  EXPECT_FALSE(renderer_->screenshot(out_dir() / "no_such_folder" / "x.png"));
}

TEST_F(GlRendererTest, MenuFrameWithoutCameraShowsClearColourAndFilledImages) {
  RenderList list;
  list.clear_colour = {0.1f, 0.1f, 0.3f, 1.0f};
  // A radial dial half full from the top, clockwise: its right half is drawn, its left is not.
  UiDraw dial = UiDraw::image({540, 260}, {200, 200}, game_sprite("circle"), {1, 0.2f, 0.2f, 1});
  // The box spans x 540 to 740 with its centre at (640, 360). The probes at x 690 and 590 sit 50
  // pixels either side, well inside the radius of 100.
  dial.fill_method = UiFillMethod::Radial360;
  dial.fill_origin = 2;
  dial.fill_amount = 0.5f;
  list.ui.push_back(dial);
  // A bar filled 25 % from the left.
  UiDraw bar = UiDraw::rect({100, 600}, {400, 40}, {0.2f, 1, 0.2f, 1});
  bar.fill_method = UiFillMethod::Horizontal;
  // A quarter of 400 is 100, so the bar covers x 100 to 200: the probe at 150 is inside it and the
  // one at 400 is outside.
  bar.fill_amount = 0.25f;
  list.ui.push_back(bar);
  // A rect that is clipped away entirely.
  UiDraw hidden = UiDraw::rect({800, 100}, {100, 100}, {1, 1, 0, 1});
  hidden.clip = UiClip{{0, 0}, {10, 10}};
  list.ui.push_back(hidden);
  const Image img = draw_and_read(list, "skyrend_menu_check.png");
  ASSERT_EQ(img.w, 1280);

  const glm::vec3 bg = img.at(20, 20);
  EXPECT_NEAR(bg.b, 0.3f, 0.02f);
  EXPECT_GT(img.at(690, 360).r, 0.9f) << "right half of the dial drawn";
  // The dial's red is 1 and the clear colour's is 0.1, so the red channel alone tells whether the
  // dial covered this pixel.
  EXPECT_NEAR(img.at(590, 360).r, 0.1f, 0.03f) << "left half of the dial not drawn";
  EXPECT_GT(img.at(150, 620).g, 0.9f) << "first quarter of the bar drawn";
  EXPECT_NEAR(img.at(400, 620).g, 0.1f, 0.03f) << "rest of the bar not drawn";
  EXPECT_NEAR(img.at(850, 150).r, 0.1f, 0.03f) << "clipped rect not drawn";
}

TEST_F(GlRendererTest, MeshesAndPicturesRegisteredAfterTheFirstFramesAreDrawnToo) {
  renderer_->render(green_scene());  // everything registered so far is uploaded
  MeshBuilder b;
  b.colour({1.0f, 0.0f, 1.0f}, 1.0f);  // unlit magenta
  b.box({0, 0, 0}, {1, 1, 1});
  const MeshData block = b.take();
  // The lambda holds its own copy of the mesh data, so it stays valid whenever the registry calls
  // it, even after this test has ended.
  const MeshHandle late_mesh = MeshRegistry::add("test_late_block", {}, [block] { return block; });
  const SpriteHandle late_sprite = SpriteRegistry::add("test_late_square", [](int size) {
    // Four bytes per pixel, all 255, make an opaque white square, so the colour on screen comes
    // from the tint given to the draw.
    return std::vector<std::uint8_t>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 255);
  });

  RenderList list;
  list.clear_colour = {0, 0, 0, 1};
  list.draw_sky = false;
  CameraView cam;
  list.camera = cam;
  list.meshes.push_back({late_mesh, place({0, 0, 10}, 0.0f)});
  list.ui.push_back(UiDraw::image({40, 40}, {100, 100}, late_sprite, {0, 1, 0, 1}));
  const Image img = draw_and_read(list, "skyrend_late_content.png");
  ASSERT_EQ(img.w, 1280);
  // The mesh lies straight ahead of the default camera, at the frame's centre. (90, 90) is the
  // middle of the square that spans 40 to 140.
  const glm::vec3 centre = img.at(640, 360), square = img.at(90, 90);
  EXPECT_GT(centre.r, 0.8f) << "the late mesh is drawn";
  EXPECT_GT(centre.b, 0.8f);
  EXPECT_GT(square.g, 0.9f) << "the late picture is drawn";
  EXPECT_LT(square.r, 0.1f);
  // The first pictures kept their cells when the atlas grew.
  EXPECT_EQ(SpriteRegistry::find("coin"), game_sprite("coin"));
}

}  // namespace
}  // namespace sky

namespace sky {
namespace {

// The window's back buffer as drawn before the swap, row 0 at the top.
Image read_window(int w, int h) {
  Image img{w, h, std::vector<unsigned char>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3)};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  const std::size_t row = static_cast<std::size_t>(w) * 3;
  for (int y = 0; y < h; ++y)
    glReadPixels(0, h - 1 - y, w, 1, GL_RGB, GL_UNSIGNED_BYTE, img.rgb.data() + static_cast<std::size_t>(y) * row);
  return img;
}

// The font atlas starts small and grows as texts need more glyphs: a text drawn before it grew
// (in the same frame as the growth and after) looks the same as before.
TEST_F(GlRendererTest, TextsKeepTheirLookWhenTheFontAtlasGrows) {
  GlRenderer r(*window_);  // an atlas of its own, not yet grown by other tests
  RenderList list;
  list.clear_colour = {0.1f, 0.1f, 0.2f, 1.0f};
  list.ui.push_back(UiDraw::label({40, 40}, {900, 60}, "Drag the stick 0123456789", 40.0f, {1, 1, 1, 1}));
  r.render(list);
  ASSERT_TRUE(r.screenshot(out_dir() / "skyrend_atlas_before.png"));
  const Image before = load_png(out_dir() / "skyrend_atlas_before.png");
  std::string many;  // Latin, Greek and Cyrillic letters: more than the atlas first holds
  for (char32_t c = 0xc0; c < 0x450; c += 1) {
    if (c >= 0x250 && c < 0x391) continue;
    many += static_cast<char>(0xc0 | (c >> 6));
    many += static_cast<char>(0x80 | (c & 0x3f));
  }
  RenderList grown = list;
  grown.ui.push_back(UiDraw::label({40, 200}, {1200, 500}, many, 40.0f, {1, 1, 1, 1}));
  grown.ui.back().wrap = true;
  r.render(grown);
  ASSERT_TRUE(r.screenshot(out_dir() / "skyrend_atlas_growing.png"));
  r.render(list);
  ASSERT_TRUE(r.screenshot(out_dir() / "skyrend_atlas_after.png"));
  for (const char* name : {"skyrend_atlas_growing.png", "skyrend_atlas_after.png"}) {
    const Image img = load_png(out_dir() / name);
    ASSERT_EQ(img.w, before.w);
    int differ = 0;
    for (int y = 30; y < 110; ++y)
      for (int x = 30; x < 950; ++x) differ += glm::length(img.at(x, y) - before.at(x, y)) > 0.02f;
    EXPECT_EQ(differ, 0) << name;
  }
}

// Every quality level, with and without multisampling, straight to the window or kept for a
// screenshot: no GL error (a multisampled picture must not be resolved into the window's own
// buffer), a kept frame shows the scene with the HUD text at full size, and the window shows
// the same picture as the kept frame.
// A full-window tint under the rest of the HUD goes on with the 3D view, at medium as the smaller
// view is brought to the window's size, at low in the flat view's own shaders: the same picture as
// the HUD blending it, one draw fewer.
TEST_F(GlRendererTest, AFullWindowTintLaidOnThe3DViewLooksAsTheHudWouldBlendIt) {
  for (GraphicsQuality q : {GraphicsQuality::Medium, GraphicsQuality::Low}) {
    const std::string level = graphics_quality_name(q);
    RenderList list = green_scene();
    list.post_effect.enabled = true;
    list.post_effect.keywords = {"BLOOM"};
    list.post_effect.blur_passes = 3;
    list.canvas_size = {1280, 720};
    UiDraw flash = UiDraw::rect({0, 0}, {1280, 720}, {1, 0.1f, 0.05f, 0.35f});
    list.ui.insert(list.ui.begin(), flash);
    GlRenderer r(*window_, GlRendererOptions{});
    r.set_quality(q);
    r.set_keep_frame(true);
    auto draw = [&](const std::string& name, int& draws) { return draw_kept(r, list, level + name, draws); };
    int laid_on_draws = 0, blended_draws = 0;
    const Image laid_on = draw("_tint_laid_on.png", laid_on_draws);
    list.ui.front().clip = UiClip{{0, 0}, {1280, 720}};  // a clip keeps it in the HUD's own pass
    const Image blended = draw("_tint_blended.png", blended_draws);
    EXPECT_LT(laid_on_draws, blended_draws) << level;
    ASSERT_EQ(laid_on.rgb.size(), blended.rgb.size());
    int most = 0;
    for (std::size_t i = 0; i < laid_on.rgb.size(); ++i) most = std::max(most, std::abs(int{laid_on.rgb[i]} - int{blended.rgb[i]}));
    EXPECT_LE(most, 2) << level << ": largest difference in a colour byte";
    EXPECT_GT(laid_on.at(640, 700).r, laid_on.at(640, 700).b) << level << ": the red tint is on the picture";
  }
}

// At medium the effect is composed in the copy that brings the smaller 3D view to the window: a
// frame with it takes as many draws as one without, its vignette blackens the corners and leaves
// the middle as it was. A scene that blurs the picture itself still has its blur chain.
TEST_F(GlRendererTest, AtMediumTheEffectIsComposedInTheUpscaleWithNoPassOfItsOwn) {
  RenderList list = green_scene();
  list.post_effect.keywords = {"BLOOM", "FILTER"};
  list.post_effect.blur_passes = 1;
  list.post_effect.properties = {{"_Color", glm::vec4(1.0f)},           {"_Contrast", glm::vec4(1.0f)},
                                 {"_Saturation", glm::vec4(1.0f)},      {"_VignetteColor", {0, 0, 0, 1}},
                                 {"_VignetteAmount", glm::vec4(0.55f)}, {"_VignetteSoftness", glm::vec4(0.3f)}};
  GlRenderer r(*window_, GlRendererOptions{});
  r.set_quality(GraphicsQuality::Medium);
  r.set_keep_frame(true);
  auto draw = [&](bool post, const std::string& name, int& draws) {
    list.post_effect.enabled = post;
    return draw_kept(r, list, name, draws);
  };
  int plain_draws = 0, effect_draws = 0, blur_draws = 0;
  const Image plain = draw(false, "medium_without_effect.png", plain_draws);
  const Image graded = draw(true, "medium_effect_in_upscale.png", effect_draws);
  EXPECT_EQ(effect_draws, plain_draws);
  EXPECT_LT(glm::length(graded.at(4, 715)), 0.02f) << "a corner under the vignette";
  EXPECT_GT(glm::length(plain.at(4, 715)), 0.2f);
  EXPECT_LT(glm::length(graded.at(640, 380) - plain.at(640, 380)), 0.03f) << "the middle";
  list.post_effect.keywords.push_back("BLUR");
  draw(true, "medium_effect_with_blur.png", blur_draws);
  EXPECT_GT(blur_draws, plain_draws + 1) << "the blur chain and the composition of its own";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// At low the 3D view is drawn flat into the window at full size: the effect is left out (the
// same picture and draws with it as without), and the sea is opaque and drawn first, so an
// aircraft in shallow water under its surface does not show through (the higher levels' water
// is see-through there).
TEST_F(GlRendererTest, AtLowTheViewIsFlatAndTheSeaHidesWhatIsUnderIt) {
  const TerrainHandle sea_ground = terrain(GameTerrain::Sea);
  glm::vec3 under(0.0f);  // a spot 2-2.5 m deep, the aircraft half a metre above the bottom
  for (float z = -2000.0f; z <= 2000.0f && under.y == 0.0f; z += 10.0f)
    for (float x = -2000.0f; x <= 2000.0f && under.y == 0.0f; x += 10.0f) {
      const float h = terrain_height(sea_ground, x, z);
      if (h < kSeaLevel - 2.0f && h > kSeaLevel - 2.5f) under = {x, h + 0.5f, z};
    }
  ASSERT_NE(under.y, 0.0f) << "no shallow water in the sea's ground";
  RenderList list;
  list.environment = GameContent::environments().find("sea")->look;
  list.time_seconds = 12.0f;
  CameraView cam;
  cam.position = under + glm::vec3(0.0f, 30.0f, -40.0f);
  cam.rotation = glm::angleAxis(glm::radians(35.0f), glm::vec3(1, 0, 0));
  cam.fov_y_degrees = 60.0f;
  list.camera = cam;
  MeshDraw sunk{mesh(player_aircraft_layout(6).body), place(under, 90.0f, 1.5f)};
  sunk.add_colour = {2.0f, 0.0f, 0.0f};
  list.post_effect.keywords = {"BLOOM", "FILTER"};
  list.post_effect.properties = {{"_VignetteColor", {0, 0, 0, 1}}, {"_VignetteAmount", glm::vec4(0.55f)}};
  const auto px = world_to_canvas(cam, {1280, 720}, under);
  ASSERT_TRUE(px.has_value());
  const int x = static_cast<int>(px->x), y = static_cast<int>(px->y);
  GlRenderer r(*window_, GlRendererOptions{});
  r.set_keep_frame(true);
  auto draw = [&](GraphicsQuality q, bool post, const std::string& name, int& draws) {
    r.set_quality(q);
    list.post_effect.enabled = post;
    return draw_kept(r, list, name, draws);
  };
  int plain_draws = 0, effect_draws = 0, empty_draws = 0;
  const Image empty_low = draw(GraphicsQuality::Low, false, "low_flat_sea_empty.png", empty_draws);
  list.meshes.push_back(sunk);
  const Image plain = draw(GraphicsQuality::Low, false, "low_flat_sea.png", plain_draws);
  const Image effect = draw(GraphicsQuality::Low, true, "low_flat_sea_effect_asked.png", effect_draws);
  EXPECT_EQ(effect_draws, plain_draws) << "no pass of the effect's at low";
  EXPECT_LT(glm::length(effect.at(4, 715) - plain.at(4, 715)), 0.01f) << "no vignette in the corner";
  EXPECT_LT(glm::length(plain.at(x, y) - empty_low.at(x, y)), 0.01f) << "the sea over the sunk aircraft is unchanged";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlRendererTest, EveryQualityLevelDrawsTheSceneAndAFullSizeHudWithoutGlErrors) {
  RenderList list = green_scene();
  list.post_effect.enabled = true;
  list.post_effect.keywords = {"BLOOM"};
  list.post_effect.blur_passes = 3;
  for (int samples : {1, 4}) {
    GlRendererOptions o;
    o.msaa_samples = samples;
    GlRenderer r(*window_, o);
    Image shown;  // the window's picture of the last frame not kept
    for (GraphicsQuality q : {GraphicsQuality::Low, GraphicsQuality::Medium, GraphicsQuality::High})
      for (bool post : {false, true})
        for (bool keep : {false, true}) {
          const std::string what = std::string(graphics_quality_name(q)) + " samples " + std::to_string(samples) +
                                   (post ? " effect" : "") + (keep ? " kept" : "");
          list.post_effect.enabled = post;
          r.set_quality(q);
          r.set_keep_frame(keep);
          while (glGetError() != GL_NO_ERROR) {
          }
          r.render(list);
          EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << what;
          if (!keep) {
            EXPECT_FALSE(r.screenshot(out_dir() / "not_kept.png")) << what << ": nothing was kept";
            shown = read_window(1280, 720);
            continue;
          }
          const std::filesystem::path p = out_dir() / "skyrend_quality_check.png";
          ASSERT_TRUE(r.screenshot(p)) << what;
          const Image img = load_png(p);
          ASSERT_EQ(img.w, 1280) << what;
          EXPECT_GT(img.at(640, 90).b, img.at(640, 90).r) << what << ": sky at the top";
          EXPECT_GT(img.at(640, 700).g, img.at(640, 700).b) << what << ": green land below";
          int text_pixels = 0;
          for (int y = 16; y < 64; ++y)
            for (int x = 24; x < 300; ++x) {
              const glm::vec3 c = img.at(x, y);
              text_pixels += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
            }
          EXPECT_GT(text_pixels, 300) << what << ": HUD text as sharp as at high";
          // Straight to the window (which has no depth of its own) the frame is the same picture.
          int differ = 0;
          for (std::size_t i = 0; i < img.rgb.size() && i < shown.rgb.size(); ++i)
            differ += std::abs(int{img.rgb[i]} - int{shown.rgb[i]}) > 8;
          EXPECT_LT(differ, 1000) << what << ": the window's picture differs from the kept one";
        }
  }
}

}  // namespace
}  // namespace sky
