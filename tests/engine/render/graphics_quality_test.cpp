/*
 * Checks how a graphics level is chosen and what each level may cost. A default comes from the
 * renderer's name, the core count and the memory; GraphicsQualityChoice then weighs that default
 * against a command-line level and the player's stored setting. The profiles are compared from
 * High downwards, so a changed number in one level can break its relation to the next.
 */
#include "engine/render/graphics_quality.hpp"

#include <gtest/gtest.h>

namespace sky {
namespace {

TEST(GraphicsQualityTest, DefaultIsLowOnSoftwareRasterisersAndSmallMachinesAndHighElsewhere) {
  struct Case {
    const char* renderer;
    unsigned cores;
    std::int64_t memory_mb;
    GraphicsQuality expected;
  };
  // The two Intel rows differ in memory alone, and the Radeon row is Low for its two cores despite
  // a hardware renderer. The upper-case name shows that letter case does not matter.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 16, 32000, GraphicsQuality::Low},
      {"softpipe", 8, 16000, GraphicsQuality::Low},
      {"Mesa Software Rasterizer", 8, 16000, GraphicsQuality::Low},
      {"SWRAST", 8, 16000, GraphicsQuality::Low},
      {"AMD Radeon RX 6600 (radeonsi, navi23)", 2, 16000, GraphicsQuality::Low},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 4, 2048, GraphicsQuality::Low},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 4, 8192, GraphicsQuality::High},
      // Sizes that could not be read are no evidence of a small machine.
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", 0, 0, GraphicsQuality::High},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_EQ(default_graphics_quality(c.renderer, c.cores, c.memory_mb, &reason), c.expected) << c.renderer;
    EXPECT_FALSE(reason.empty()) << c.renderer;
  }
}

TEST(GraphicsQualityTest, NamesReadBackAndUnknownNamesAreRefused) {
  for (GraphicsQuality q : {GraphicsQuality::Low, GraphicsQuality::Medium, GraphicsQuality::High})
    EXPECT_EQ(parse_graphics_quality(graphics_quality_name(q)), q);
  // An unknown name gives no value rather than some default level, so the caller decides what to
  // fall back on.
  EXPECT_EQ(parse_graphics_quality("ultra"), std::nullopt);
  EXPECT_EQ(parse_graphics_quality(""), std::nullopt);
}

TEST(GraphicsQualityTest, HighDrawsEverythingAndEachLowerLevelCostsNoMore) {
  const QualityProfile& high = quality_profile(GraphicsQuality::High);
  EXPECT_EQ(high.render_scale, 1.0f);
  EXPECT_EQ(high.max_blur_passes, 4);
  EXPECT_FALSE(high.simple_water);
  EXPECT_EQ(high.particle_share, 1.0f);
  EXPECT_EQ(high.draw_distance, 1.0f);
  EXPECT_EQ(high.terrain_detail_distance, 0.0f) << "high draws the whole ground grid";
  EXPECT_EQ(high.mesh_detail_pixels, 0.0f) << "and every mesh whole";
  EXPECT_EQ(high.mesh_simple_pixels, 0.0f) << "with all its facets";
  const GraphicsQuality order[] = {GraphicsQuality::High, GraphicsQuality::Medium, GraphicsQuality::Low};
  // Compares neighbours, a being the higher level and b the one below it.
  for (int i = 1; i < 3; ++i) {
    const QualityProfile& a = quality_profile(order[i - 1]);
    const QualityProfile& b = quality_profile(order[i]);
    if (!b.flat_view) {
      EXPECT_LE(b.render_scale, a.render_scale);
    } else {
      EXPECT_EQ(b.max_blur_passes, 0) << "the flat view has no effect and no picture of its own to scale";
    }
    EXPECT_LE(b.max_blur_passes, a.max_blur_passes);
    EXPECT_LE(b.particle_share, a.particle_share);
    EXPECT_LE(b.draw_distance, a.draw_distance);
    // Zero means no limit, not a distance of nothing. Without this condition High's 0 would demand
    // that Medium be 0 too.
    if (a.terrain_detail_distance > 0.0f) {
      EXPECT_LE(b.terrain_detail_distance, a.terrain_detail_distance);
    }
    EXPECT_GE(b.mesh_detail_pixels, a.mesh_detail_pixels);
    EXPECT_GE(b.mesh_simple_pixels, a.mesh_simple_pixels);
    // A mesh shrinking on screen meets the larger threshold first, so it loses facets before it
    // turns into a box.
    if (b.mesh_simple_pixels > 0.0f) {
      EXPECT_GT(b.mesh_simple_pixels, b.mesh_detail_pixels) << "fewer facets come before the box";
    }
  }
}

}  // namespace
}  // namespace sky

namespace sky {
namespace {

TEST(GraphicsQualityTest, CommandLineHoldsUntilThePlayerPicksThenTheSettingRules) {
  // The last argument is the setting found at start-up. The command line's Medium holds while the
  // setting still equals it; the first different value ends that for good, so the order of the
  // calls below matters.
  GraphicsQualityChoice choice(GraphicsQuality::Medium, GraphicsQuality::Low, "high");
  EXPECT_EQ(choice.current("high"), GraphicsQuality::Medium);
  EXPECT_EQ(choice.current("low"), GraphicsQuality::Low);
  // Once the player has chosen, the start-up value is an ordinary choice again.
  EXPECT_EQ(choice.current("high"), GraphicsQuality::High);
}

TEST(GraphicsQualityTest, MissingOrUnreadableSettingReadsAsTheAutomaticLevel) {
  GraphicsQualityChoice choice(std::nullopt, GraphicsQuality::Low, "");
  EXPECT_EQ(choice.current(""), GraphicsQuality::Low);
  EXPECT_EQ(choice.current("ultra"), GraphicsQuality::Low);
  EXPECT_EQ(choice.current("medium"), GraphicsQuality::Medium);
  EXPECT_EQ(GraphicsQualityChoice::next_setting(GraphicsQuality::High), "low");
  EXPECT_EQ(GraphicsQualityChoice::next_setting(GraphicsQuality::Low), "medium");
}

}  // namespace
}  // namespace sky
