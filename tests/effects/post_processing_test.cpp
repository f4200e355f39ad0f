/*
 * Checks the post-processing effect as plain data, without a graphics context. The first tests
 * call the free functions that choose pass counts, lay out the blur chain and convert lookup
 * strips into volumes. The rest use a fixture that starts the effect in a World, sets its public
 * fields and reads the plan that on_render_image returns: keywords, properties, textures and
 * copies. Field changes show in the next plan, except for the lookup strip, which is converted
 * during a frame and so needs run_frame first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "game/aircraft/effects/blur_chain.hpp"
#include "game/aircraft/effects/lut_strips.hpp"
#include "game/aircraft/effects/lut_volume.hpp"
#include "game/aircraft/effects/mobile_post_processing_desert.hpp"
#include "game/aircraft/effects/mobile_post_processing_green.hpp"

namespace sky::testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;
using Kind = TextureBinding::Kind;
using T = ChainTarget;

TEST(PassSpread, AmountsGiveThePassCountAndTheSpreadValueTheShaderExpects) {
  struct Case {
    float amount;
    int passes;
    float value;
  };
  // The counts follow four passes per unit of amount, rounded up and at least one: 0.6 x 4 = 2.4
  // gives 3. With one pass the value is the product itself, so 0.1 gives 0.4. With more it runs
  // from 0.5 to 1 with the fraction, so 2.4 gives 0.5 + 0.4 / 2 = 0.7, and a whole product gives
  // 1.
  const Case cases[] = {
      {1.0f, 4, 1.0f}, {0.6f, 3, 0.7f}, {0.25f, 1, 1.0f}, {0.0f, 1, 0.0f},
      {0.1f, 1, 0.4f}, {0.5f, 2, 1.0f}, {0.3f, 2, 0.6f},  {1.5f, 6, 1.0f},
  };
  for (const Case& c : cases) {
    const PassSpread s = pass_spread(c.amount);
    EXPECT_EQ(s.passes, c.passes) << "amount " << c.amount;
    EXPECT_NEAR(s.value, c.value, 1e-5f) << "amount " << c.amount;
  }
}

TEST(BlurChainPlan, EachPassCountHasItsTargetsAndCopiesAt1280x720) {
  struct Case {
    int passes;
    std::vector<ChainTargetSize> targets;
    std::vector<ChainCopy> copies;
  };
  // One or two passes start at half size, three or four at a quarter, and each further target
  // halves again, down to a sixteenth for C. Every chain that runs ends in A, so the blurred
  // picture is found there whatever the count. Four passes need five copies, as the picture goes
  // down to C and back up. Counts outside 1 to 4 give an empty plan.
  const std::vector<Case> cases = {
      {1, {{T::A, 640, 360}}, {{T::Source, T::A}}},
      {2, {{T::A, 640, 360}, {T::B, 320, 180}}, {{T::Source, T::B}, {T::B, T::A}}},
      {3, {{T::A, 320, 180}, {T::B, 160, 90}}, {{T::Source, T::A}, {T::A, T::B}, {T::B, T::A}}},
      {4,
       {{T::A, 320, 180}, {T::B, 160, 90}, {T::C, 80, 45}},
       {{T::Source, T::A}, {T::A, T::B}, {T::B, T::C}, {T::C, T::B}, {T::B, T::A}}},
      {5, {}, {}},
      {0, {}, {}},
  };
  for (const Case& c : cases) {
    const BlurChain chain = blur_chain_plan(c.passes, 1280, 720);
    // The sizes must match before the loop indexes both lists, so this one stops the test.
    ASSERT_EQ(chain.targets.size(), c.targets.size()) << c.passes << " passes";
    for (size_t i = 0; i < c.targets.size(); ++i) {
      EXPECT_EQ(chain.targets[i].target, c.targets[i].target) << c.passes << " passes";
      EXPECT_EQ(chain.targets[i].width, c.targets[i].width) << c.passes << " passes";
      EXPECT_EQ(chain.targets[i].height, c.targets[i].height) << c.passes << " passes";
    }
    EXPECT_EQ(chain.copies, c.copies) << c.passes << " passes";
    for (const ChainCopy& copy : chain.copies) EXPECT_EQ(copy.pass, 0);
  }
}

// 1366 / 4 = 341.5 is cut to 341 and 767 / 16 = 47.9 to 47. A 10 x 6 picture would give 0 x 0 at a
// sixteenth, so the sizes are held at 1 or more.
TEST(BlurChainPlan, SizesDivideAsIntegersAndNeverReachZero) {
  const BlurChain odd = blur_chain_plan(4, 1366, 767);
  EXPECT_EQ(odd.size_of(T::A).width, 341);
  EXPECT_EQ(odd.size_of(T::C).height, 47);
  const BlurChain tiny = blur_chain_plan(4, 10, 6);
  for (const auto& t : tiny.targets) {
    EXPECT_GE(t.width, 1);
    EXPECT_GE(t.height, 1);
  }
}

TEST(LutConversion, VolumeTexelsComeFromTheStripColumnAndRowTheMappingNames) {
  // Every strip pixel gets its own code, so any wrong source index shows.
  auto strip = make_cpu_image("coded", 256, 16, {0, 0, 0, 0});
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 256; ++x) strip->set_pixel(x, y, {std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y), 7});
  // The strip is a row of sixteen 16 x 16 tiles, one tile for each depth of the volume.
  const LutVolume v = convert_lut_strip(*strip);
  ASSERT_TRUE(v);
  // The loops below index up to the last byte, so a wrong size has to stop the test here.
  ASSERT_EQ(v->size(), 16u * 16u * 16u * 4u);
  // Mismatches are counted so that a wrong mapping gives one failure instead of thousands.
  int mismatches = 0;
  for (int k = 0; k < 16; ++k)
    for (int j = 0; j < 16; ++j)
      for (int i = 0; i < 16; ++i) {
        const size_t at = size_t(i + 16 * j + 256 * k) * 4;
        // Depth k picks the tile and j picks the row counted from the other end. Texel (1, 2, 3)
        // is volume entry 1 + 32 + 768 = 801 and comes from column 1 + 48 = 49 of row 13, which is
        // strip entry 49 + 3328 = 3377.
        const size_t src = size_t(i + 16 * k + 256 * (15 - j)) * 4;
        for (int c = 0; c < 4; ++c) mismatches += (*v)[at + c] != strip->rgba[src + c];
      }
  EXPECT_EQ(mismatches, 0);
}

TEST(LutConversion, TheNeutralStripGivesTheIdentityVolume) {
  const LutVolume v = convert_lut_strip(*neutral_lut_strip());
  for (int k : {0, 7, 15})
    for (int j : {0, 3, 15})
      for (int i : {0, 9, 15}) {
        // In the identity volume a texel's colour equals its position. The step is 17 because 15 x
        // 17 = 255, so index 9 gives 153. The chosen indices include both ends of each axis.
        const size_t at = size_t(i + 16 * j + 256 * k) * 4;
        EXPECT_EQ((*v)[at], i * 17);
        EXPECT_EQ((*v)[at + 1], j * 17);
        EXPECT_EQ((*v)[at + 2], k * 17);
        EXPECT_EQ((*v)[at + 3], 255);
      }
}

TEST(LutConversion, AStripOfAnotherSizeIsReportedAndGivesTheNeutralVolume) {
  std::vector<std::string> lines;
  Log::set_sink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
  // Both strips are solid red, so any pixel taken from them would make the result differ from the
  // neutral volume.
  auto small = make_cpu_image("small_lut", 64, 8, {255, 0, 0, 255});
  auto short_pixels = make_cpu_image("cut_lut", 256, 16, {255, 0, 0, 255});
  // This strip claims the right size but holds 100 bytes instead of 256 x 16 x 4 = 16384, so
  // checking width and height alone would not catch it.
  short_pixels->rgba.resize(100);
  const LutVolume a = convert_lut_strip(*small);
  const LutVolume b = convert_lut_strip(*short_pixels);
  // The sink refers to the local list, so it goes before the assertions, where a failure could
  // leave the test early. The neutral volume is fetched afterwards and cannot add lines to the
  // count.
  Log::set_sink({});
  const LutVolume neutral = neutral_lut_volume();
  EXPECT_EQ(*a, *neutral);
  EXPECT_EQ(*b, *neutral);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("small_lut"), std::string::npos);
  EXPECT_NE(lines[0].find("64 x 8"), std::string::npos);
}

// Holds a started effect on a camera for each test. The concrete effect is the desert one, but the
// tests reach it through the base class, whose fields and methods they use.
class PostProcessingTest : public ::testing::Test {
 protected:
  World w;
  MobilePostProcessing* fx = nullptr;
  GameObject* cam = nullptr;

  void SetUp() override {
    w.scenes().register_scene("t", [this](World& world) {
      cam = &world.create_object("Main Camera");
      cam->add<Camera>();
      fx = &cam->add<MobilePostProcessingDESERT>();
    });
    w.scenes().load("t");
    w.run_frame(kFrame);  // built
    w.run_frame(kFrame);  // started, first update
  }
  // Gives the plan for one 1280 x 720 picture with the fields as they are now. No frame runs, so
  // field changes that need an update do not show yet.
  PostEffectPlan render() { return fx->on_render_image(1280, 720); }
};

// The other tests set just the fields they are about and lean on these defaults for the rest. The
// pass count of 3 is the value before a first render has replaced it.
TEST_F(PostProcessingTest, DefaultsAreThoseOfANewEffectObject) {
  EXPECT_FALSE(fx->Blur);
  EXPECT_EQ(fx->BlurAmount, 1);
  EXPECT_EQ(fx->BloomColor, glm::vec4(1));
  EXPECT_EQ(fx->BloomAmount, 1);
  EXPECT_EQ(fx->BloomDiffuse, 1);
  EXPECT_EQ(fx->Color, glm::vec4(1));
  EXPECT_EQ(fx->VignetteColor, glm::vec4(0, 0, 0, 1));
  EXPECT_FLOAT_EQ(fx->VignetteSoftness, 0.0001f);
  EXPECT_EQ(fx->numberOfPasses, 3);
  ASSERT_TRUE(fx->material);
  EXPECT_EQ(fx->material->shader, "mobile_post_processing");
}

TEST_F(PostProcessingTest, BlurAndBloomChooseTheChainAndWhatBlurTexShows) {
  struct Case {
    const char* what;
    bool blur, bloom;
    float blur_amount, bloom_diffuse;
    int passes;  // numberOfPasses afterwards
    size_t copies;
    Kind blur_tex;
  };
  // The counts come from pass_spread: a diffuse of 0.5 gives 2, an amount of 1.5 gives 6 and a
  // diffuse of 2 gives 8. In the third case the bloom alone would ask for 4, so a count of 1 shows
  // that the blur decides. An amount of 0 still counts as one pass but makes no copies.
  const Case cases[] = {
      {"bloom only uses the bloom's count", false, true, 1.0f, 0.5f, 2, 2, Kind::ChainResult},
      {"bloom only still blurs with a blur amount of 0", false, true, 0.0f, 0.25f, 1, 1, Kind::ChainResult},
      {"with both on the blur's count wins", true, true, 0.25f, 1.0f, 1, 1, Kind::ChainResult},
      {"blur alone", true, false, 0.6f, 1.0f, 3, 3, Kind::ChainResult},
      {"blur on with amount 0 binds the unblurred picture", true, false, 0.0f, 1.0f, 1, 0, Kind::SourcePicture},
      {"more than 4 blur passes run no chain and clear the texture", true, false, 1.5f, 1.0f, 6, 0, Kind::None},
      {"more than 4 bloom passes run no chain and clear the texture", false, true, 1.0f, 2.0f, 8, 0, Kind::None},
  };
  // All cases run on the same effect, so each one sets all four fields. A texture left over from
  // the case before would show up in the cases that expect none.
  for (const Case& c : cases) {
    fx->Blur = c.blur;
    fx->Bloom = c.bloom;
    fx->BlurAmount = c.blur_amount;
    fx->BloomDiffuse = c.bloom_diffuse;
    const PostEffectPlan p = render();
    EXPECT_EQ(fx->numberOfPasses, c.passes) << c.what;
    EXPECT_EQ(p.chain.copies.size(), c.copies) << c.what;
    EXPECT_EQ(p.texture("_BlurTex").kind, c.blur_tex) << c.what;
    EXPECT_EQ(p.has_keyword("BLUR"), c.blur) << c.what;
    EXPECT_EQ(p.has_keyword("BLOOM"), c.bloom) << c.what;
  }
}

TEST_F(PostProcessingTest, BloomSendsTintTimesAmountAndTheKneeData) {
  fx->Bloom = true;
  fx->BloomColor = {1.0f, 0.5f, 0.25f, 0.8f};
  fx->BloomAmount = 2;
  fx->BloomThreshold = 0.8f;
  fx->BloomSoftness = 0.5f;
  fx->BloomDiffuse = 0.6f;
  const PostEffectPlan p = render();
  EXPECT_EQ(p.property("_BloomColor"), glm::vec4(2.0f, 1.0f, 0.5f, 1.6f));
  // The knee is the threshold times the softness, 0.8 x 0.5 = 0.4.
  EXPECT_FLOAT_EQ(fx->knee, 0.4f);
  const glm::vec4 data = p.property("_BloomData");
  EXPECT_FLOAT_EQ(data.x, 0.8f);
  EXPECT_FLOAT_EQ(data.y, 0.4f);
  EXPECT_FLOAT_EQ(data.z, 0.8f);
  // About 0.625. The small constant keeps the divisor above zero when the rest of it is 0.
  EXPECT_FLOAT_EQ(data.w, 1.0f / (1.6f + 0.00001f));
  // The spread value for 0.6 is 0.7, as in the pass_spread table.
  EXPECT_NEAR(p.property("_BloomDiffuse").x, 0.7f, 1e-5f);
}

TEST_F(PostProcessingTest, TurningBlurAndBloomOffDropsBothKeywordsAndTheChain) {
  fx->Blur = fx->Bloom = true;
  // This plan is thrown away. It is rendered to leave keywords and a chain target behind for the
  // next call to clear.
  render();
  fx->Blur = fx->Bloom = false;
  const PostEffectPlan p = render();
  EXPECT_FALSE(p.has_keyword("BLUR"));
  EXPECT_FALSE(p.has_keyword("BLOOM"));
  EXPECT_TRUE(p.chain.empty());
  EXPECT_EQ(p.texture("_BlurTex").kind, Kind::None) << "last frame's chain target is gone";
}

TEST_F(PostProcessingTest, SwitchingTheLookupStripRebuildsOnceInTheNextFrameAfterDroppingTheOld) {
  ASSERT_TRUE(fx->converted3D) << "the starting desert strip is converted in the first update";
  EXPECT_EQ(fx->previous, desert_lut_strip());
  // A weak pointer can tell when the volume dies without keeping it alive. Another owning pointer
  // here would make the check for its destruction fail.
  std::weak_ptr<const std::vector<std::uint8_t>> old = fx->converted3D;
  // This address serves for comparison and is not read through, since the volume is gone after the
  // next frame.
  const std::vector<std::uint8_t>* first = fx->converted3D.get();

  fx->SourceLut = green_lut_strip();
  EXPECT_EQ(fx->converted3D.get(), first) << "nothing changes before the next frame";
  w.run_frame(kFrame);
  EXPECT_TRUE(old.expired()) << "the old volume is destroyed";
  ASSERT_TRUE(fx->converted3D);
  EXPECT_EQ(*fx->converted3D, *convert_lut_strip(*green_lut_strip()));
  // Holding the volume keeps its address in use, so a second conversion could not land at the same
  // place and look like the old one.
  const LutVolume rebuilt = fx->converted3D;
  w.run_frame(kFrame);
  EXPECT_EQ(fx->converted3D, rebuilt) << "converted once, not every frame";

  fx->LUT = true;
  fx->LutAmount = 0.75f;
  const PostEffectPlan p = render();
  EXPECT_TRUE(p.has_keyword("LUT"));
  EXPECT_FLOAT_EQ(p.property("_LutAmount").x, 0.75f);
  // The plan hands out the effect's own volume, not a copy with equal contents.
  EXPECT_EQ(p.texture("_LutTex").volume, rebuilt);
}

TEST_F(PostProcessingTest, ClearingTheLookupStripLeavesNoVolume) {
  fx->SourceLut = nullptr;
  // The frame notices that the strip is gone and drops the volume. The lookup may stay switched
  // on, and its texture is then simply empty.
  w.run_frame(kFrame);
  EXPECT_FALSE(fx->converted3D);
  fx->LUT = true;
  EXPECT_EQ(render().texture("_LutTex").kind, Kind::None);
}

TEST_F(PostProcessingTest, VignetteOffStillWritesAmountOneAndSoftness0999EveryFrame) {
  fx->Vignette = true;
  fx->VignetteColor = {0.2f, 0.1f, 0.0f, 1.0f};
  fx->VignetteAmount = 0.3f;
  fx->VignetteSoftness = 0.2f;
  PostEffectPlan p = render();
  // The shader gets the amount as 1 - 0.3 = 0.7, and the softness of 0.5 equals that 0.7 less 0.2.
  EXPECT_FLOAT_EQ(p.property("_VignetteAmount").x, 0.7f);
  EXPECT_FLOAT_EQ(p.property("_VignetteSoftness").x, 0.5f);
  EXPECT_EQ(p.property("_VignetteColor"), glm::vec4(0.2f, 0.1f, 0.0f, 1.0f));
  fx->Vignette = false;
  // The second round shows that the off values hold in later plans too and are not just written at
  // the moment of switching.
  for (int frame = 0; frame < 2; ++frame) {
    p = render();
    EXPECT_FLOAT_EQ(p.property("_VignetteAmount").x, 1.0f);
    EXPECT_FLOAT_EQ(p.property("_VignetteSoftness").x, 0.999f);
  }
}

TEST_F(PostProcessingTest, FilterSendsExposedColourContrastBrightnessSaturationAndSharpenWeights) {
  fx->ImageFiltering = true;
  fx->Color = {0.5f, 1.0f, 1.0f, 1.0f};
  fx->Exposure = 1;
  fx->Gamma = 0.5f;
  fx->Contrast = 0.2f;
  fx->Brightness = 0.4f;
  fx->Saturation = -0.5f;
  fx->Sharpness = 0.5f;
  PostEffectPlan p = render();
  EXPECT_TRUE(p.has_keyword("FILTER"));
  EXPECT_TRUE(p.has_keyword("SHARPEN"));
  // The factor is 2 - 0.5 = 1.5 and applies to alpha as well, so 0.5 becomes 0.75 and 1 becomes
  // 1.5.
  EXPECT_EQ(p.property("_Color"), glm::vec4(0.75f, 1.5f, 1.5f, 1.5f)) << "colour x (2^exposure - gamma)";
  EXPECT_FLOAT_EQ(p.property("_Contrast").x, 1.2f);
  EXPECT_NEAR(p.property("_Brightness").x, 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(p.property("_Saturation").x, 0.5f);
  // The centre weight is 1 more than four side weights, 2.6 - 4 x 0.4 = 1, so subtracting four
  // equal neighbours would leave a flat area unchanged.
  EXPECT_FLOAT_EQ(p.property("_CentralFactor").x, 2.6f);
  EXPECT_FLOAT_EQ(p.property("_SideFactor").x, 0.4f);

  fx->Sharpness = 0;
  p = render();
  EXPECT_TRUE(p.has_keyword("FILTER"));
  EXPECT_FALSE(p.has_keyword("SHARPEN"));
  // Sharpening needs the filter as well: a strength of 1 has no effect on the keywords once
  // filtering is off.
  fx->Sharpness = 1;
  fx->ImageFiltering = false;
  p = render();
  EXPECT_FALSE(p.has_keyword("FILTER"));
  EXPECT_FALSE(p.has_keyword("SHARPEN"));
}

TEST_F(PostProcessingTest, ChromaticAberrationGlitchesWithRealTimeAndDistortionFlipsItsSign) {
  fx->ChromaticAberration = true;
  fx->Offset = 0.3f;
  fx->FishEyeDistortion = 2;
  PostEffectPlan p = render();
  EXPECT_TRUE(p.has_keyword("CHROMA"));
  // The offset is sent ten times as large and the fish eye at a tenth: 0.3 becomes 3 and 2 becomes
  // 0.2.
  EXPECT_FLOAT_EQ(p.property("_Offset").x, 3.0f);
  EXPECT_FLOAT_EQ(p.property("_FishEye").x, 0.2f);

  fx->GlitchAmount = 0.5f;
  w.time().set_time_scale(0);  // real time drives the glitch, paused or not
  // The twenty frames bring real time one second on, so the sines below are not all at their
  // starting point.
  for (int i = 0; i < 20; ++i) w.run_frame(0.05);
  p = render();
  const float t = static_cast<float>(w.time().real_time_since_startup());
  EXPECT_FLOAT_EQ(fx->t, t);
  // Three factors move between 0.25 and 0.75 and the one with 6 between 0 and 2, so the product
  // stays between 0 and about 0.84.
  const float a = (std::sin(27 * t) * 0.25f + 0.5f) * (std::sin(19 * t) * 0.25f + 0.5f) * (std::sin(6 * t) + 1) *
                  (std::sin(16 * t) * 0.25f + 0.5f);
  EXPECT_NEAR(fx->a, a, 1e-5f);
  // Cubing the product keeps small values near zero and lets the peaks stand out, so the glitch
  // comes in bursts. It is added to the steady offset of 3.
  EXPECT_NEAR(p.property("_Offset").x, 3.0f + 0.5f * a * a * a * 200, 1e-3f);

  fx->Distortion = true;
  fx->LensDistortion = 0.4f;
  p = render();
  EXPECT_TRUE(p.has_keyword("DISTORTION"));
  EXPECT_FLOAT_EQ(p.property("_LensDistortion").x, -0.4f);
  fx->Distortion = fx->ChromaticAberration = false;
  p = render();
  EXPECT_FALSE(p.has_keyword("DISTORTION"));
  EXPECT_FALSE(p.has_keyword("CHROMA"));
}

// The mask does not belong to one material. It is set globally, so the effect of a scene loaded
// later replaces it for everyone who reads it.
TEST_F(PostProcessingTest, TheMaskIsAGlobalTextureWhiteWhenNoneIsGiven) {
  EXPECT_EQ(EffectMaterial::global_texture("_MaskTex"), white_texture());
  EXPECT_EQ(render().mask_texture, white_texture());

  auto mask = make_cpu_image("vignette_mask", 64, 64, {128, 128, 128, 255});
  w.scenes().register_scene("masked", [&](World& world) {
    auto& o = world.create_object("cam2");
    o.add<MobilePostProcessinggREEN>().BlurMask = mask;
  });
  w.scenes().load("masked");
  // The first frame builds the new scene and the second starts its effect, after which the mask is
  // in place.
  w.run_frame(kFrame);
  w.run_frame(kFrame);
  EXPECT_EQ(EffectMaterial::global_texture("_MaskTex"), ImageHandle(mask));
}

TEST_F(PostProcessingTest, TheFrameDescriptionCarriesWhatItsFieldsCanHold) {
  fx->Bloom = true;
  fx->BloomDiffuse = 0.5f;
  fx->LUT = true;
  // The same frame object goes through all the calls below, so each call has to replace what the
  // one before has written.
  PostEffectFrame frame;
  const PostEffectPlan plan = MobilePostProcessing::render_drawn_camera(w, 1280, 720, frame);
  EXPECT_TRUE(frame.enabled);
  // The list is compared in order, and the keywords are expected alphabetically.
  EXPECT_EQ(frame.keywords, (std::vector<std::string>{"BLOOM", "LUT"}));
  EXPECT_EQ(frame.blur_passes, 2);
  EXPECT_EQ(frame.lut_volume, fx->converted3D);
  EXPECT_EQ(frame.properties, plan.properties);

  fx->Blur = true;  // amount 0: the unblurred picture is "_BlurTex", told by passes 0 with BLUR on
  fx->BlurAmount = 0;
  MobilePostProcessing::render_drawn_camera(w, 1280, 720, frame);
  EXPECT_EQ(frame.blur_passes, 0);
  EXPECT_EQ(frame.keywords, (std::vector<std::string>{"BLOOM", "BLUR", "LUT"}));

  // An emptied "_BlurTex" and a lookup without a volume would draw black: those stages are left
  // out of the frame, while the material keeps the keywords as set.
  fx->BlurAmount = 2;
  // An amount of 2 asks for 8 passes, more than a chain can have, which empties "_BlurTex". The
  // strip's volume goes away in the frame that follows.
  fx->SourceLut = nullptr;
  w.run_frame(kFrame);
  const PostEffectPlan emptied = MobilePostProcessing::render_drawn_camera(w, 1280, 720, frame);
  EXPECT_TRUE(emptied.has_keyword("BLUR") && emptied.has_keyword("BLOOM") && emptied.has_keyword("LUT"));
  EXPECT_EQ(frame.blur_passes, 0);
  EXPECT_TRUE(frame.keywords.empty());

  // A disabled effect still gets a frame filled in, but one that is marked off and carries no
  // keywords and no volume.
  fx->set_enabled(false);
  MobilePostProcessing::render_drawn_camera(w, 1280, 720, frame);
  EXPECT_FALSE(frame.enabled);
  EXPECT_TRUE(frame.keywords.empty());
  EXPECT_FALSE(frame.lut_volume);
}

TEST_F(PostProcessingTest, DesertAndGreenDriveTheirMaterialsAlike) {
  MobilePostProcessinggREEN* green = nullptr;
  w.scenes().register_scene("green", [&](World& world) { green = &world.create_object("cam").add<MobilePostProcessinggREEN>(); });
  w.scenes().load("green");
  w.run_frame(kFrame);
  w.run_frame(kFrame);
  // The second effect lives in a world of its own, so neither scene replaces the other and both
  // effects stay alive for the comparison.
  World other;
  MobilePostProcessingDESERT* desert = nullptr;
  other.scenes().register_scene("desert", [&](World& world) { desert = &world.create_object("cam").add<MobilePostProcessingDESERT>(); });
  other.scenes().load("desert");
  other.run_frame(kFrame);
  other.run_frame(kFrame);
  // The casts give both list entries the same type, without which the loop could not deduce what
  // it runs over.
  for (MobilePostProcessing* e : {static_cast<MobilePostProcessing*>(green), static_cast<MobilePostProcessing*>(desert)}) {
    e->Blur = e->Bloom = e->ImageFiltering = e->Vignette = true;
    e->BlurAmount = 0.6f;
    e->Sharpness = 0.3f;
    e->VignetteAmount = 0.2f;
  }
  const PostEffectPlan g = green->on_render_image(800, 600);
  const PostEffectPlan d = desert->on_render_image(800, 600);
  EXPECT_EQ(g.keywords, d.keywords);
  EXPECT_EQ(g.properties, d.properties);
  EXPECT_EQ(g.chain.copies, d.chain.copies);
  EXPECT_NE(green->SourceLut, desert->SourceLut) << "each scene starts with its own strip";
}

TEST_F(PostProcessingTest, DestroyingTheEffectDestroysItsVolume) {
  std::weak_ptr<const std::vector<std::uint8_t>> volume = fx->converted3D;
  // A weak pointer made from an empty one counts as expired from the start, so the test first
  // makes sure that there was a volume.
  ASSERT_FALSE(volume.expired());
  w.destroy(cam);
  // The effect and its volume are expected to be gone after the frame that follows the call to
  // destroy.
  w.run_frame(kFrame);
  EXPECT_TRUE(volume.expired());
}

}  // namespace
}  // namespace sky::testing
