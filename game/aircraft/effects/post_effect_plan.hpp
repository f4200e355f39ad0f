#pragma once
// Everything the renderer needs to draw the full-screen effect for one frame, as plain data:
// the shader and keyword set, the properties, the downsampling chain to run, what each texture
// property is bound to, and the final pass.
//
// The renderer's steps, in order:
//  1. if `chain` is not empty: acquire its targets (no depth, the picture's format) and run its
//     copies in order, each a full-screen draw of `from` into `to` with pass 0 of `shader` (the
//     keywords and properties below set, "_MainTex" = `from`);
//  2. bind the textures: "_BlurTex" is ChainResult (target A of step 1), SourcePicture (the
//     unblurred camera picture) or None (nothing bound: sample black); "_LutTex" is a Volume;
//     the global "_MaskTex" is `mask_texture`;
//  3. draw the camera picture into the frame with pass `final_pass`, then release the targets.
#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/render_list.hpp"
#include "game/aircraft/effects/blur_chain.hpp"
#include "game/aircraft/effects/effect_material.hpp"

namespace sky {

struct PostEffectPlan {
  bool enabled = false;
  std::string shader;
  std::vector<std::string> keywords;  // sorted; the renderer compiles one program per distinct set
  std::vector<std::pair<std::string, glm::vec4>> properties;  // sorted by name; a float in x
  int number_of_passes = 0;  // the pass count this frame's chain was chosen by (0: no blur/bloom)
  BlurChain chain;           // empty: no chain runs this frame
  std::vector<std::pair<std::string, TextureBinding>> textures;  // sorted by name
  ImageHandle mask_texture;  // the global "_MaskTex"
  int final_pass = 1;

  TextureBinding texture(const std::string& name) const;
  glm::vec4 property(const std::string& name) const;  // 0 when absent
  bool has_keyword(const std::string& k) const;
};

// Fills the renderer's frame description from the plan as far as its fields reach: enabled,
// keywords, vector properties, the chain length and the lookup volume. What "_BlurTex" shows
// then follows from the frame alone: blur_passes 1..4 run that chain and bind its target A;
// blur_passes 0 with BLUR or BLOOM in the keywords binds the unblurred picture. A plan whose
// "_BlurTex" is empty, or whose lookup has no volume, reaches the frame without those keywords.
void fill_post_effect_frame(const PostEffectPlan& plan, PostEffectFrame& out);

}  // namespace sky
