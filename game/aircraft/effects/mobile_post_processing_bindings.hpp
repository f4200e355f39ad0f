/*
 * Lets several classes derived from MobilePostProcessing expose the same inherited fields without
 * repeating the list. A named class calls bind_mobile_post_processing from its own bind, and each
 * entry goes through bind_shared_field, which adapts the member pointer to that class. Colours,
 * images and the material are not in the list, so a class that wants them exposed has to bind them
 * itself.
 */
#pragma once
// The fields every named post-processing class shows to scenario scripts and the inspector.
#include "engine/core/bindings.hpp"
#include "game/aircraft/effects/mobile_post_processing.hpp"

namespace sky {

// The settings live in the shared base; each named class binds them as its own.
template <class T, class M>
void bind_shared_field(Binder<T>& b, const std::string& name, M MobilePostProcessing::*m) {
  // A pointer to an inherited member has the base as its class type, so it is converted to a
  // member of T before binding. T must derive from MobilePostProcessing, and not virtually, or
  // this does not compile.
  b.field(name, static_cast<M T::*>(m));
}

template <class T>
void bind_mobile_post_processing(Binder<T>& b) {
  bind_shared_field(b, "Blur", &MobilePostProcessing::Blur);
  bind_shared_field(b, "BlurAmount", &MobilePostProcessing::BlurAmount);
  bind_shared_field(b, "Bloom", &MobilePostProcessing::Bloom);
  bind_shared_field(b, "BloomAmount", &MobilePostProcessing::BloomAmount);
  bind_shared_field(b, "BloomDiffuse", &MobilePostProcessing::BloomDiffuse);
  bind_shared_field(b, "BloomThreshold", &MobilePostProcessing::BloomThreshold);
  bind_shared_field(b, "BloomSoftness", &MobilePostProcessing::BloomSoftness);
  bind_shared_field(b, "LUT", &MobilePostProcessing::LUT);
  bind_shared_field(b, "LutAmount", &MobilePostProcessing::LutAmount);
  bind_shared_field(b, "ImageFiltering", &MobilePostProcessing::ImageFiltering);
  bind_shared_field(b, "Contrast", &MobilePostProcessing::Contrast);
  bind_shared_field(b, "Brightness", &MobilePostProcessing::Brightness);
  bind_shared_field(b, "Saturation", &MobilePostProcessing::Saturation);
  bind_shared_field(b, "Exposure", &MobilePostProcessing::Exposure);
  bind_shared_field(b, "Gamma", &MobilePostProcessing::Gamma);
  bind_shared_field(b, "Sharpness", &MobilePostProcessing::Sharpness);
  bind_shared_field(b, "ChromaticAberration", &MobilePostProcessing::ChromaticAberration);
  bind_shared_field(b, "Offset", &MobilePostProcessing::Offset);
  bind_shared_field(b, "FishEyeDistortion", &MobilePostProcessing::FishEyeDistortion);
  bind_shared_field(b, "GlitchAmount", &MobilePostProcessing::GlitchAmount);
  bind_shared_field(b, "Distortion", &MobilePostProcessing::Distortion);
  bind_shared_field(b, "LensDistortion", &MobilePostProcessing::LensDistortion);
  bind_shared_field(b, "Vignette", &MobilePostProcessing::Vignette);
  bind_shared_field(b, "VignetteAmount", &MobilePostProcessing::VignetteAmount);
  bind_shared_field(b, "VignetteSoftness", &MobilePostProcessing::VignetteSoftness);
  // From here on the fields are working state that on_render_image writes. A value set from
  // outside lasts only until the stage that computes it runs: knee with Bloom, numberOfPasses with
  // Blur or Bloom, and t and a with ChromaticAberration while GlitchAmount is above 0.
  bind_shared_field(b, "knee", &MobilePostProcessing::knee);
  bind_shared_field(b, "numberOfPasses", &MobilePostProcessing::numberOfPasses);
  bind_shared_field(b, "t", &MobilePostProcessing::t);
  bind_shared_field(b, "a", &MobilePostProcessing::a);
}

}  // namespace sky
