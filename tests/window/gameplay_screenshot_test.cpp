// Runs the real game in a window (offscreen GL, no X server needed) into level 1 and checks
// that the picture is the game: sky above, sea below, and the HUD drawn over it; then that the
// full-screen effect changes the 3D view and leaves the HUD alone.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/platform/temp_dir.hpp"

namespace {

struct Picture {
  int w = 0, h = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> px{nullptr, stbi_image_free};
  // Mean colour of a box given in fractions of the picture.
  void mean(float x0, float y0, float x1, float y1, double out[3]) const {
    out[0] = out[1] = out[2] = 0;
    long n = 0;
    for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y)
      for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x, ++n)
        for (int c = 0; c < 3; ++c) out[c] += px.get()[(y * w + x) * 3 + c];
    for (int c = 0; c < 3; ++c) out[c] /= n ? static_cast<double>(n) : 1.0;
  }
};

// Plays level 1 for a few seconds and loads the screenshot; empty when no GL window exists here.
Picture shoot(const std::string& name, const std::string& extra) {
  static const sky::test::TempDir temp;  // unique: other checkouts may run this suite at the same time
  const std::string dir = (temp.path() / ("skyrend_window_" + name)).string();
  const std::string png = dir + ".png";
  std::filesystem::remove(png);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::string cmd = std::string(SKYREND_BINARY) + " --quiet --fresh --data-dir " + dir +
                          " --level 1 --seed 3 --screenshot 4.5:" + png + " " + extra + " > /dev/null 2>&1";
  Picture p;
  if (std::system(cmd.c_str()) != 0 || !std::filesystem::exists(png)) return p;
  int channels = 0;
  p.px.reset(stbi_load(png.c_str(), &p.w, &p.h, &channels, 3));
  return p;
}

TEST(GameplayWindow, ShowsSkyAboveSeaBelowAndTheHud) {
  Picture p = shoot("plain", "--no-post-effects");
  if (!p.px) GTEST_SKIP() << "no GL window can be opened on this machine";
  ASSERT_EQ(p.w, 1280);
  double sky[3], sea[3], stick[3];
  p.mean(0.30f, 0.25f, 0.45f, 0.33f, sky);  // above the horizon, clear of the HUD panels
  p.mean(0.30f, 0.80f, 0.60f, 0.95f, sea);  // below, between the stick and the buttons
  EXPECT_GT(sky[2], sky[0] + 30) << "the sky is blue";
  EXPECT_GT(sea[2], sea[0] + 20) << "the sea is blue";
  EXPECT_GT(sky[0] + sky[1] + sky[2], sea[0] + sea[1] + sea[2] + 60) << "the sky is brighter than the sea";
  p.mean(0.12f, 0.74f, 0.145f, 0.79f, stick);  // the middle of the on-screen stick's knob
  EXPECT_GT(stick[0] + stick[1] + stick[2], sea[0] + sea[1] + sea[2] + 200) << "the stick of the touch controls is drawn";
}

double brightness(const double c[3]) { return c[0] + c[1] + c[2]; }

// At medium (the lowest level with the effect: low draws the view flat, without it).
TEST(GameplayWindow, TheEffectDarkensTheEdgesOfTheViewButNotTheHud) {
  Picture plain = shoot("plain_fx_off", "--quality medium --no-post-effects");
  if (!plain.px) GTEST_SKIP() << "no GL window can be opened on this machine";
  Picture fx = shoot("fx_on", "--quality medium");
  ASSERT_TRUE(fx.px) << "the game with the effect on wrote no screenshot";
  ASSERT_EQ(fx.w, plain.w);
  ASSERT_EQ(fx.h, plain.h);

  // The left edge at mid height, below the map panel and above the stick: open sea and haze,
  // where the vignette is well under way.
  double edge_plain[3], edge_fx[3];
  plain.mean(0.0f, 0.45f, 0.04f, 0.55f, edge_plain);
  fx.mean(0.0f, 0.45f, 0.04f, 0.55f, edge_fx);
  EXPECT_LT(brightness(edge_fx), brightness(edge_plain) * 0.95) << "the vignette darkens the edge of the view";
  EXPECT_GT(brightness(edge_fx), brightness(edge_plain) * 0.5) << "but does not black it out";

  // The stick's knob is HUD, drawn over the effect: about the same brightness either way (it is
  // a little see-through, so the darker sea behind it shows a few percent; vignetted with the
  // view it would lose a good fifth).
  double knob_plain[3], knob_fx[3];
  plain.mean(0.12f, 0.74f, 0.145f, 0.79f, knob_plain);
  fx.mean(0.12f, 0.74f, 0.145f, 0.79f, knob_fx);
  EXPECT_NEAR(brightness(knob_fx), brightness(knob_plain), brightness(knob_plain) * 0.05)
      << "the HUD is drawn after the effect";

  // The middle of the view keeps its light: no washed-out or darkened picture overall.
  double mid_plain[3], mid_fx[3];
  plain.mean(0.30f, 0.25f, 0.45f, 0.33f, mid_plain);
  fx.mean(0.30f, 0.25f, 0.45f, 0.33f, mid_fx);
  EXPECT_NEAR(brightness(mid_fx), brightness(mid_plain), 60) << "the sky near the middle stays about as bright";
  EXPECT_LT(mid_fx[0], 245) << "and is not blown out to white";
  std::printf("edge %.0f -> %.0f, knob %.0f -> %.0f, sky %.0f -> %.0f\n", brightness(edge_plain),
              brightness(edge_fx), brightness(knob_plain), brightness(knob_fx), brightness(mid_plain),
              brightness(mid_fx));
}

}  // namespace
