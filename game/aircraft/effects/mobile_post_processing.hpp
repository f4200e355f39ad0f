#pragma once
// The camera's full-screen effect: after the camera has drawn, it blurs and blooms a downsampled
// copy of the picture and composes the final image in one pass with colour lookup, colour
// filtering, sharpening, chromatic aberration with glitch, lens distortion and vignette. It only
// drives its material: the renderer runs the passes from the plan it hands out each frame.
// The desert and green scenes each carry their own named subclass; the behaviour is this one.
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/behaviour.hpp"
#include "game/aircraft/effects/cpu_image.hpp"
#include "game/aircraft/effects/effect_material.hpp"
#include "game/aircraft/effects/lut_volume.hpp"
#include "game/aircraft/effects/post_effect_plan.hpp"

namespace sky {

class World;

// Shader property and keyword names of the effect (the shader's uniforms and #defines).
namespace post_fx {
inline constexpr const char* kBlurTex = "_BlurTex";
inline constexpr const char* kMaskTex = "_MaskTex";
inline constexpr const char* kBlurAmount = "_BlurAmount";
inline constexpr const char* kBloomColor = "_BloomColor";
inline constexpr const char* kBloomDiffuse = "_BloomDiffuse";
inline constexpr const char* kBloomData = "_BloomData";
inline constexpr const char* kLutTex = "_LutTex";
inline constexpr const char* kLutAmount = "_LutAmount";
inline constexpr const char* kColor = "_Color";
inline constexpr const char* kContrast = "_Contrast";
inline constexpr const char* kBrightness = "_Brightness";
inline constexpr const char* kSaturation = "_Saturation";
inline constexpr const char* kCentralFactor = "_CentralFactor";
inline constexpr const char* kSideFactor = "_SideFactor";
inline constexpr const char* kOffset = "_Offset";
inline constexpr const char* kFishEye = "_FishEye";
inline constexpr const char* kLensDistortion = "_LensDistortion";
inline constexpr const char* kVignetteColor = "_VignetteColor";
inline constexpr const char* kVignetteAmount = "_VignetteAmount";
inline constexpr const char* kVignetteSoftness = "_VignetteSoftness";

inline constexpr const char* kBloom = "BLOOM";
inline constexpr const char* kBlur = "BLUR";
inline constexpr const char* kChroma = "CHROMA";
inline constexpr const char* kLut = "LUT";
inline constexpr const char* kFilter = "FILTER";
inline constexpr const char* kSharpen = "SHARPEN";
inline constexpr const char* kDistortion = "DISTORTION";
}  // namespace post_fx

class MobilePostProcessing : public Behaviour {
 public:
  // Settings (each scene's effect object sets its own).
  bool Blur = false;
  float BlurAmount = 1;    // 4 x it gives the pass count
  ImageHandle BlurMask;    // global mask for the blur; none: plain white
  bool Bloom = false;
  glm::vec4 BloomColor{1, 1, 1, 1};
  float BloomAmount = 1;
  float BloomDiffuse = 1;  // 4 x it gives the pass count
  float BloomThreshold = 0;
  float BloomSoftness = 0;
  bool LUT = false;
  float LutAmount = 0;
  ImageHandle SourceLut;   // 256 x 16 lookup strip
  bool ImageFiltering = false;
  glm::vec4 Color{1, 1, 1, 1};
  float Contrast = 0, Brightness = 0, Saturation = 0, Exposure = 0, Gamma = 0, Sharpness = 0;
  bool ChromaticAberration = false;
  float Offset = 0, FishEyeDistortion = 0, GlitchAmount = 0;
  bool Distortion = false;
  float LensDistortion = 0;
  bool Vignette = false;
  glm::vec4 VignetteColor{0, 0, 0, 1};
  float VignetteAmount = 0;
  float VignetteSoftness = 0.0001f;
  std::shared_ptr<EffectMaterial> material;  // made on creation when the scene gives none

  // Working state.
  ImageHandle previous;  // the lookup strip last converted
  LutVolume converted3D;
  float knee = 0;
  int numberOfPasses = 3;  // kept from frame to frame
  float t = 0, a = 0;      // last glitch time and glitch factor

  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_destroy() override;

  // After the camera has drawn a picture of width x height: sets the material for this frame and
  // returns what the renderer runs.
  PostEffectPlan on_render_image(int width, int height);

  // The effect on the drawn camera, if it has an enabled one.
  static MobilePostProcessing* on_drawn_camera(const World& w);
  // Runs the drawn camera's effect into the renderer's frame description (disabled when there
  // is none); also returns the full plan for what the frame description cannot carry.
  static PostEffectPlan render_drawn_camera(World& w, int width, int height, PostEffectFrame& out);
  // Registers render_drawn_camera as the world's post-effect contributor, so every frame the
  // frame driver describes carries the drawn camera's effect.
  static void contribute_to_frames(World& w);

 private:
  void convert_lut();
};

}  // namespace sky
