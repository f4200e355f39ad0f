/*
 * Turns the effect's settings into material state and then into a plan for one frame. on_update
 * keeps the lookup volume in step with SourceLut, and on_render_image binds whatever volume is
 * there, so a new strip shows only after an update has run. The material outlives the frame, which
 * is why each stage that has a keyword also clears it when switched off. The static functions find
 * the effect on the drawn camera and pass its plan on to the renderer's frame description.
 */
#include "game/aircraft/effects/mobile_post_processing.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"

namespace sky {

using namespace post_fx;

void MobilePostProcessing::on_created() {
  if (!material) material = std::make_shared<EffectMaterial>();
}

void MobilePostProcessing::on_start() {
  // BlurMask is read only here, so assigning another one later has no effect on the global
  // texture. The slot is shared by all materials: the effect that starts last decides the mask.
  EffectMaterial::set_global_texture(kMaskTex, BlurMask ? BlurMask : white_texture());
}

void MobilePostProcessing::on_update() {
  // This compares handles, not pixels. Repainting the same image in place does not trigger a
  // conversion; assigning a different image does.
  if (SourceLut != previous) {
    previous = SourceLut;
    convert_lut();
  }
}

void MobilePostProcessing::on_destroy() { converted3D.reset(); }

void MobilePostProcessing::convert_lut() {
  // The old volume goes first, so two are never held at once.
  converted3D.reset();
  if (!previous) return;  // no strip: no volume (the lookup then leaves colours alone)
  converted3D = convert_lut_strip(*previous);
}

PostEffectPlan MobilePostProcessing::on_render_image(int width, int height) {
  // The material is a public field and may have been cleared since on_created.
  if (!material) material = std::make_shared<EffectMaterial>();
  EffectMaterial& m = *material;
  PostEffectPlan plan;
  plan.enabled = true;
  plan.shader = m.shader;

  bool chain_ran = false;
  if (Blur || Bloom) {
    m.disable_keyword(kBlur);
    m.disable_keyword(kBloom);
    if (Bloom) {
      m.enable_keyword(kBloom);
      m.set_vector(kBloomColor, BloomColor * BloomAmount);
      const PassSpread s = pass_spread(BloomDiffuse);
      numberOfPasses = s.passes;
      m.set_float(kBloomDiffuse, s.value);
      knee = BloomThreshold * BloomSoftness;
      // With threshold 0.8 and softness 0.5, knee is 0.4 and the vector is about (0.8, 0.4, 0.8,
      // 0.625). The small constant keeps the division finite when knee is 0.
      m.set_vector(kBloomData, {BloomThreshold, BloomThreshold - knee, 2 * knee, 1 / (4 * knee + 0.00001f)});
    }
    if (Blur) {
      m.enable_keyword(kBlur);
      const PassSpread s = pass_spread(BlurAmount);
      numberOfPasses = s.passes;  // the blur's count wins over the bloom's
      m.set_float(kBlurAmount, s.value);
    }
    plan.number_of_passes = numberOfPasses;
    // Bloom alone runs the chain whatever BlurAmount is. With Blur on and BlurAmount 0, the
    // unblurred picture is bound instead, even if Bloom is on too.
    if (BlurAmount > 0 || !Blur) {
      if (numberOfPasses <= kMaxBlurPasses) {
        plan.chain = blur_chain_plan(numberOfPasses, width, height);
        chain_ran = !plan.chain.empty();
        m.set_texture(kBlurTex, TextureBinding::chain_result());
      } else {
        m.set_texture(kBlurTex, TextureBinding::none());
      }
    } else {
      m.set_texture(kBlurTex, TextureBinding::source_picture());
    }
  } else {
    m.disable_keyword(kBlur);
    m.disable_keyword(kBloom);
  }

  if (LUT) {
    m.enable_keyword(kLut);
    m.set_float(kLutAmount, LutAmount);
    // Without a converted volume this binds none, and fill_post_effect_frame then drops the LUT
    // keyword.
    m.set_texture(kLutTex, TextureBinding::of(converted3D));
  } else {
    m.disable_keyword(kLut);
  }

  if (ImageFiltering) {
    m.enable_keyword(kFilter);
    // Exposure 0 and Gamma 0 give a factor of 1 and leave Color as it is; Exposure 1 doubles it.
    // The factor scales all four components.
    m.set_vector(kColor, Color * (std::pow(2.0f, Exposure) - Gamma));
    m.set_float(kContrast, Contrast + 1);
    m.set_float(kBrightness, Brightness * 0.5f - Contrast);
    m.set_float(kSaturation, Saturation + 1);
    if (Sharpness > 0) {
      m.enable_keyword(kSharpen);
      // The central factor minus four side factors stays 1: Sharpness 0.5 gives 2.6 - 4 * 0.4 = 1.
      m.set_float(kCentralFactor, Sharpness * 3.2f + 1);
      m.set_float(kSideFactor, Sharpness * 0.8f);
    } else {
      m.disable_keyword(kSharpen);
    }
  } else {
    m.disable_keyword(kFilter);
    m.disable_keyword(kSharpen);
  }

  if (ChromaticAberration) {
    m.enable_keyword(kChroma);
    if (GlitchAmount > 0) {
      t = static_cast<float>(time().real_time_since_startup());
      // Three factors swing between 0.25 and 0.75 and one between 0 and 2, so the product stays
      // within 0 and about 0.84. Cubing it below flattens the small values, so the offset jumps in
      // bursts, adding at most about 120 * GlitchAmount.
      a = (std::sin(t * 27) * 0.25f + 0.5f) * (std::sin(t * 19) * 0.25f + 0.5f) * (std::sin(t * 6) + 1) *
          (std::sin(t * 16) * 0.25f + 0.5f);
      m.set_float(kOffset, Offset * 10 + GlitchAmount * a * a * a * 200);
    } else {
      m.set_float(kOffset, Offset * 10);
    }
    m.set_float(kFishEye, FishEyeDistortion * 0.1f);
  } else {
    m.disable_keyword(kChroma);
  }

  if (Distortion) {
    m.set_float(kLensDistortion, -LensDistortion);
    m.enable_keyword(kDistortion);
  } else {
    m.disable_keyword(kDistortion);
  }

  if (Vignette) {
    m.set_vector(kVignetteColor, VignetteColor);
    // Amount 0.3 and softness 0.2 become 0.7 and 0.5.
    m.set_float(kVignetteAmount, 1 - VignetteAmount);
    m.set_float(kVignetteSoftness, 1 - VignetteSoftness - VignetteAmount);
  } else {
    // The vignette has no keyword, so switching it off means writing values. Without them, the
    // last vignette's numbers would stay on the material.
    m.set_float(kVignetteAmount, 1);
    m.set_float(kVignetteSoftness, 0.999f);
  }

  // The plan takes copies, so later changes to the material do not reach a plan already handed
  // out.
  plan.keywords.assign(m.keywords().begin(), m.keywords().end());
  plan.properties.assign(m.properties().begin(), m.properties().end());
  for (const auto& [name, tex] : m.textures()) {
    // A chain target lives only for the frame that made it: without a chain this frame there is
    // nothing behind an older chain binding.
    if (tex.kind == TextureBinding::Kind::ChainResult && !chain_ran) plan.textures.emplace_back(name, TextureBinding::none());
    else plan.textures.emplace_back(name, tex);
  }
  plan.mask_texture = EffectMaterial::global_texture(kMaskTex);
  plan.final_pass = 1;
  return plan;
}

MobilePostProcessing* MobilePostProcessing::on_drawn_camera(const World& w) {
  Camera* cam = Camera::drawn(w);
  if (!cam) return nullptr;
  // A camera may carry one effect per look with only one switched on.
  for (auto& b : cam->game_object().behaviours())
    if (auto* fx = dynamic_cast<MobilePostProcessing*>(b.get()); fx && fx->is_active_and_enabled()) return fx;
  return nullptr;
}

PostEffectPlan MobilePostProcessing::render_drawn_camera(World& w, int width, int height, PostEffectFrame& out) {
  PostEffectPlan plan;
  if (MobilePostProcessing* fx = on_drawn_camera(w)) plan = fx->on_render_image(width, height);
  // This runs even when no effect was found: the default plan then marks the frame disabled and
  // clears its keywords.
  fill_post_effect_frame(plan, out);
  return plan;
}

void MobilePostProcessing::contribute_to_frames(World& w) {
  // The drawn camera is looked up on each call, so switching cameras or effects needs no new
  // registration.
  w.post_effect_contributors().add("MobilePostProcessing", [](World& world, int width, int height, PostEffectFrame& out) {
    render_drawn_camera(world, width, height, out);
  });
}

}  // namespace sky
