#include "engine/render/graphics_quality.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/log.hpp"

namespace sky {
namespace {

const std::array<QualityProfile, 3> kProfiles = {{
    // Low: the 3D view flat into the window at full size with no effect, the sea opaque and lit
    // per vertex, the sky per grid point, half the particles, coarser ground from 600 m, meshes
    // under 6 pixels with a fifth of their facets and under 1.5 pixels as boxes.
    {.render_scale = 1.0f, .flat_view = true, .max_blur_passes = 0, .simple_water = true, .particle_share = 0.5f,
     .draw_distance = 0.6f, .light_effect = true, .coarse_ui_mipmaps = true, .terrain_detail_distance = 600.0f,
     .mesh_detail_pixels = 1.5f, .mesh_simple_pixels = 6.0f},
    // Medium: about half the 3D pixels, the effect composed in the upscale with a glow without
    // halo (a two-copy blur where a scene blurs the picture itself), per-vertex water, coarser
    // ground from 1400 m, meshes under 4 pixels with a fifth of their facets and under a pixel as
    // boxes.
    {.render_scale = 0.75f, .max_blur_passes = 2, .simple_water = true, .draw_distance = 0.8f, .light_effect = true,
     .effect_in_upscale = true, .terrain_detail_distance = 1400.0f, .mesh_detail_pixels = 1.0f,
     .mesh_simple_pixels = 4.0f},
    // High: everything as the scenes ask.
    {},
}};

bool contains_word(std::string_view haystack, std::string_view needle) {
  auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                     [&](char a, char b) { return lower(a) == lower(b); }) != haystack.end();
}

}  // namespace

const QualityProfile& quality_profile(GraphicsQuality q) {
  return kProfiles[std::min<std::size_t>(static_cast<std::size_t>(q), kProfiles.size() - 1)];
}

const char* graphics_quality_name(GraphicsQuality q) {
  switch (q) {
    case GraphicsQuality::Low: return "low";
    case GraphicsQuality::Medium: return "medium";
    case GraphicsQuality::High: return "high";
  }
  return "high";
}

std::optional<GraphicsQuality> parse_graphics_quality(std::string_view text) {
  for (GraphicsQuality q : {GraphicsQuality::Low, GraphicsQuality::Medium, GraphicsQuality::High})
    if (text == graphics_quality_name(q)) return q;
  return std::nullopt;
}

bool is_software_rasteriser(std::string_view gl_renderer) {
  for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (contains_word(gl_renderer, name)) return true;
  return false;
}

GraphicsQuality default_graphics_quality(std::string_view gl_renderer, unsigned cpu_count, std::int64_t memory_mb,
                                         std::string* reason) {
  auto why = [&](std::string text) {
    if (reason) *reason = std::move(text);
  };
  if (is_software_rasteriser(gl_renderer)) {
    // Every pass over the window is the processor's work there: medium's smaller 3D view and the
    // effect composed as it is brought to the window's size cost about as much again as low's
    // view drawn flat into the window, and medium misses 60 frames a second on two cores.
    why("software rasteriser (" + std::string(gl_renderer) +
        "): low draws the 3D view straight into the window; medium adds a pass over the whole window "
        "for its effect and upscale, which a software rasteriser pays for on every pixel");
    return GraphicsQuality::Low;
  }
  // 0 means the count or size could not be read: no reason to think the machine small.
  if (cpu_count > 0 && cpu_count < 3) {
    why(std::to_string(cpu_count) + " processor cores");
    return GraphicsQuality::Low;
  }
  if (memory_mb > 0 && memory_mb < 3072) {
    why(std::to_string(memory_mb) + " MB of memory");
    return GraphicsQuality::Low;
  }
  why("graphics card (" + std::string(gl_renderer) + ")");
  return GraphicsQuality::High;
}

GraphicsQualityChoice::GraphicsQualityChoice(std::optional<GraphicsQuality> command_line, GraphicsQuality automatic,
                                             std::string stored_at_start)
    : command_line_(command_line), automatic_(automatic), stored_at_start_(std::move(stored_at_start)) {}

GraphicsQuality GraphicsQualityChoice::current(const std::string& stored) {
  if (command_line_) {
    if (stored == stored_at_start_) return *command_line_;
    command_line_.reset();  // the player chose: from now on the setting rules
  }
  if (stored.empty()) return automatic_;
  if (auto q = parse_graphics_quality(stored)) return *q;
  if (stored != refused_) {
    refused_ = stored;
    Log::warn("graphics quality setting \"" + stored + "\" is not low, medium or high: using " +
              graphics_quality_name(automatic_));
  }
  return automatic_;
}

std::string GraphicsQualityChoice::next_setting(GraphicsQuality q) {
  switch (q) {
    case GraphicsQuality::Low: return graphics_quality_name(GraphicsQuality::Medium);
    case GraphicsQuality::Medium: return graphics_quality_name(GraphicsQuality::High);
    case GraphicsQuality::High: return graphics_quality_name(GraphicsQuality::Low);
  }
  return graphics_quality_name(GraphicsQuality::High);
}

}  // namespace sky
