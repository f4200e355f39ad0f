#include "game/aircraft/effects/post_effect_plan.hpp"

#include <algorithm>

namespace sky {

TextureBinding PostEffectPlan::texture(const std::string& name) const {
  for (const auto& [n, t] : textures)
    if (n == name) return t;
  return {};
}

glm::vec4 PostEffectPlan::property(const std::string& name) const {
  for (const auto& [n, v] : properties)
    if (n == name) return v;
  return glm::vec4(0.0f);
}

bool PostEffectPlan::has_keyword(const std::string& k) const {
  return std::find(keywords.begin(), keywords.end(), k) != keywords.end();
}

void fill_post_effect_frame(const PostEffectPlan& plan, PostEffectFrame& out) {
  out.enabled = plan.enabled;
  out.properties = plan.properties;
  out.blur_passes = plan.chain.empty() ? 0 : plan.number_of_passes;
  const TextureBinding lut = plan.texture("_LutTex");
  out.lut_volume = lut.kind == TextureBinding::Kind::Volume ? lut.volume : nullptr;

  // Stages with nothing to read are left out of the frame rather than drawn from an empty
  // texture: an emptied "_BlurTex" (a chain longer than 4 passes) would blend the picture toward
  // black, and a lookup without a volume would grade every colour to black.
  const bool no_blur_source = plan.texture("_BlurTex").kind == TextureBinding::Kind::None;
  out.keywords.clear();
  for (const std::string& k : plan.keywords) {
    if (no_blur_source && (k == "BLUR" || k == "BLOOM")) continue;
    if (k == "LUT" && !out.lut_volume) continue;
    out.keywords.push_back(k);
  }
}

}  // namespace sky
