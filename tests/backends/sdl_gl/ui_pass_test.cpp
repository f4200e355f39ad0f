// The HUD's pictures drawn the cheap way (trimmed to what is visible, large ones read through a
// sampler without mipmaps) must give the pixels of the plain way (each picture whole, through
// its mipmaps), at both mipmap settings, over a background they blend with. Skipped where no GL
// context exists.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "backends/sdl_gl/sdl_gl_window.hpp"
#include "backends/sdl_gl/ui_pass.hpp"
#include "game/content/sprites/game_sprites.hpp"

namespace sky {
namespace {

SpriteHandle game_sprite(const char* name) {
  register_game_sprites();
  return SpriteRegistry::find(name);
}

// Pictures as the flight HUD draws them (the stick's rings and knob, the minimap's ring, marks,
// buttons, arrows, a dial part filled), at sizes on both sides of the picture's own and at positions off
// the pixel grid, over bands of colour.
std::vector<UiDraw> hud_pictures() {
  std::vector<UiDraw> ui;
  ui.push_back(UiDraw::rect({0, 0}, {1280, 360}, {0.2f, 0.4f, 0.8f, 1.0f}));
  ui.push_back(UiDraw::rect({0, 360}, {1280, 360}, {0.9f, 0.7f, 0.3f, 1.0f}));
  ui.push_back(UiDraw::rect({300, 100}, {500, 500}, {0.1f, 0.1f, 0.1f, 0.6f}, 0, 20.0f));
  ui.push_back(UiDraw::image({15.3f, 410.6f}, {300, 300}, game_sprite("ring"), {1.0f, 0.8f, 0.1f, 1.0f}));
  ui.push_back(UiDraw::image({60.5f, 455.2f}, {210, 210}, game_sprite("ring"), {1, 1, 1, 0.5f}));
  ui.push_back(UiDraw::image({120, 515}, {90, 90}, game_sprite("circle"), {1, 1, 1, 0.6f}));
  ui.push_back(UiDraw::image({25, 105}, {150, 150}, game_sprite("ring"), {1, 1, 1, 0.25f}));
  ui.push_back(UiDraw::image({400.7f, 200.1f}, {96, 97}, game_sprite("target_bracket"), {1, 0.2f, 0.2f, 1}));
  ui.push_back(UiDraw::image({520, 180}, {128, 128}, game_sprite("crosshair"), {0.4f, 1, 0.5f, 0.85f}));
  ui.push_back(UiDraw::image({700, 120}, {260, 120}, game_sprite("heart"), {1, 0.3f, 0.3f, 1}));
  UiDraw arrow = UiDraw::image({835, 585}, {110, 110}, game_sprite("arrow_up"), {0.2f, 0.5f, 1, 0.95f});
  arrow.rotation_degrees = 180.0f;
  ui.push_back(arrow);
  UiDraw wedge = UiDraw::image({1000, 400}, {140, 140}, game_sprite("edge_arrow"), {1, 0.3f, 0.2f, 0.9f});
  wedge.rotation_degrees = -172.0f;
  ui.push_back(wedge);
  UiDraw dial = UiDraw::image({1000, 100}, {200, 200}, game_sprite("ring"), {0.3f, 1, 0.3f, 1});
  dial.fill_method = UiFillMethod::Radial360;
  dial.fill_amount = 0.6f;
  ui.push_back(dial);
  ui.push_back(UiDraw::image({560, 420}, {60, 60}, game_sprite("coin"), {1, 0.85f, 0.2f, 1}));
  // The buttons and marks, drawn from about a third to two thirds of their size: from the edges
  // of the sizes that read one level alone to just past them.
  const float sides[] = {46, 49, 56, 64, 72, 83, 86};
  const char* marks[] = {"pause", "target_bracket", "crosshair", "lock_on", "arrow_up", "gear", "heart"};
  for (int i = 0; i < 7; ++i)
    ui.push_back(UiDraw::image({30.3f + 95.0f * static_cast<float>(i), 300.6f}, glm::vec2(sides[i]), game_sprite(marks[i]),
                               {0.9f, 0.9f, 1, 0.8f}));
  return ui;
}

TEST(UiPassTest, TrimmedPicturesGiveThePixelsOfWholeOnes) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowOptions o;
  o.hidden = true;
  o.vsync = false;
  std::string error;
  const std::unique_ptr<SdlGlWindow> window = SdlGlWindow::create(o, &error);
  if (!window) GTEST_SKIP() << "no GL context: " << error;
  const glm::ivec2 size = window->drawable_size();
  UiPass pass;
  const std::vector<UiDraw> ui = hud_pictures();
  auto draw = [&](bool trim, bool coarse) {
    pass.set_trim_pictures(trim);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    pass.draw(ui, {1280, 720}, size, coarse);
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return px;
  };
  for (const bool coarse : {true, false}) {
    const std::vector<std::uint8_t> plain = draw(false, coarse);
    const std::vector<std::uint8_t> trimmed = draw(true, coarse);
    ASSERT_EQ(plain.size(), trimmed.size());
    int worst = 0;
    std::size_t differing = 0, worst_at = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      const int d = std::abs(int{plain[i]} - int{trimmed[i]});
      if (d > 1) ++differing;
      if (d > worst) {
        worst = d;
        worst_at = i / 4;
      }
    }
    // Rounding in the rasteriser may move a byte by one here and there; a part cut too short or
    // another mipmap level read would move whole rows of pixels by far more.
    EXPECT_LE(worst, 2) << (coarse ? "coarse" : "smooth") << " mipmaps: worst at pixel (" << worst_at % size.x << ", "
                        << size.y - 1 - static_cast<int>(worst_at / size.x) << ") from the top left";
    EXPECT_LE(differing, 20u) << (coarse ? "coarse" : "smooth") << " mipmaps";
  }
}

}  // namespace
}  // namespace sky
