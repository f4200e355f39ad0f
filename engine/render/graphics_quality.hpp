#pragma once
// Graphics quality levels: what one frame may cost. High draws everything as the scenes ask;
// medium and low trade look for speed where the eye notices least, so the game stays playable
// on a software rasteriser or a small laptop. The level can change between any two frames.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sky {

enum class GraphicsQuality : std::uint8_t { Low, Medium, High };

struct QualityProfile {
  // Share of the window's width and height the 3D view is drawn at (the HUD always at full).
  float render_scale = 1.0f;
  // The 3D view is drawn straight into the window at its full size, each pixel shaded about
  // once: no full-screen effect and no picture in between, the sea opaque and drawn first (the
  // ground under it fails the depth test), the sky lit per grid point of the screen. On a
  // software rasteriser a pass over the window costs about as much as the whole 3D view.
  bool flat_view = false;
  // Longest downsampling chain the full-screen effect may run; a longer one the scene asks for
  // is shortened to this (the glow gets tighter, the look stays).
  int max_blur_passes = 4;
  // Water lit per vertex instead of per pixel, and drawn before the sky so the sky's pixels under
  // the sea are never shaded.
  bool simple_water = false;
  // Share of the particles drawn (every n-th one, a little larger, so a cloud keeps its size).
  float particle_share = 1.0f;
  // Meshes and terrain blocks farther than this share of the camera's far clip are skipped.
  float draw_distance = 1.0f;
  bool shadows = true;
  // The effect's composition leaves out its costliest taps (sharpening, the colour split at the
  // edges): the grading, glow and vignette stay.
  bool light_effect = false;
  // A smaller 3D view is composed with the effect as it is brought to the window's size, in that
  // one pass, with no blur chain or picture of the effect's own: the glow is worked out from the
  // picture itself (bright parts brighten without the halo around them), the grading and the
  // vignette stay. Only where the scene does not ask for the blur itself.
  bool effect_in_upscale = false;
  // HUD pictures read the nearest mipmap level instead of blending two (half the texture reads).
  bool coarse_ui_mipmaps = false;
  // Ground blocks farther than this (metres, nearest point of the block) are drawn from every 2nd
  // grid point, farther than twice it from every 4th; 0 draws every block from every point. On a
  // software rasteriser every ground triangle costs the main thread, seen or not.
  float terrain_detail_distance = 0.0f;
  // Meshes whose bounding sphere is under this radius in the 3D view's pixels are drawn as their
  // box in their average colour, and under half a pixel not at all; 0 draws every mesh whole.
  float mesh_detail_pixels = 0.0f;
  // Meshes under this radius in the 3D view's pixels (and above the box's) are drawn with about a
  // fifth of their facets (mesh_simplified); 0 never.
  float mesh_simple_pixels = 0.0f;
};

const QualityProfile& quality_profile(GraphicsQuality q);
const char* graphics_quality_name(GraphicsQuality q);  // "low", "medium", "high"
std::optional<GraphicsQuality> parse_graphics_quality(std::string_view text);

// The level a machine starts on when the player chose none: low on a software rasteriser
// (llvmpipe, softpipe, swrast) or a small machine (under 3 cores or 3 GiB), high otherwise.
// `reason` receives why, for the start-up log.
GraphicsQuality default_graphics_quality(std::string_view gl_renderer, unsigned cpu_count, std::int64_t memory_mb,
                                         std::string* reason = nullptr);
bool is_software_rasteriser(std::string_view gl_renderer);

// Which level is in force, frame by frame: the command line's until the player picks a level
// (the stored setting changes), then the player's stored choice, else the automatic one. A
// stored text that names no level is logged once and reads as the automatic choice.
class GraphicsQualityChoice {
 public:
  GraphicsQualityChoice(std::optional<GraphicsQuality> command_line, GraphicsQuality automatic,
                        std::string stored_at_start);
  GraphicsQuality current(const std::string& stored);
  GraphicsQuality automatic() const { return automatic_; }
  // The setting's text for the level after `q` (low, medium, high, then low again).
  static std::string next_setting(GraphicsQuality q);

 private:
  std::optional<GraphicsQuality> command_line_;
  GraphicsQuality automatic_;
  std::string stored_at_start_;
  std::string refused_;  // the last unreadable text logged
};

}  // namespace sky
