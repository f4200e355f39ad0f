#pragma once
// One frame as the renderer receives it: plain data the world fills every frame and hands over
// whole. Nothing here knows about GL, so the headless mode and the tests can build and inspect it.
//
// World space: metres, Y up, Z forward, X right (left-handed, as the cameras and transforms use).
// Canvas space: the UI's own units, origin at the top-left corner, x right, y down; `canvas_size`
// spans the whole window (see canvas_size_for_screen).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/physics/terrain_height.hpp"
#include "engine/render/mesh_registry.hpp"
#include "engine/render/sprite_registry.hpp"

namespace sky {

inline constexpr glm::vec2 kCanvasReference{1280.0f, 720.0f};

struct CameraView {
  glm::vec3 position{0.0f};
  glm::quat rotation{1, 0, 0, 0};  // looks along rotation * (0, 0, 1)
  float fov_y_degrees = 60.0f;     // vertical field of view
  float near_clip = 0.3f;
  float far_clip = 6000.0f;
  // When set, these replace the matrices made from the fields above. The projection must map
  // view-space +Z (in front of the camera) into the clip volume, as perspectiveLH does.
  std::optional<glm::mat4> view;
  std::optional<glm::mat4> projection;
};

// Light, sky, fog and water of the environment (EnvironmentLooks holds the named ones), and the
// ground drawn under it.
struct EnvironmentLook {
  TerrainHandle ground;  // none: no ground and no water
  glm::vec3 sky_zenith{0.22f, 0.45f, 0.85f};
  glm::vec3 sky_horizon{0.72f, 0.84f, 0.95f};
  glm::vec3 sky_ground{0.45f, 0.50f, 0.52f};  // below the horizon, where no ground is drawn
  float cloud_cover = 0.35f;                  // 0 clear .. 1 overcast
  glm::vec3 sun_direction{-0.35f, -0.75f, 0.55f};  // the way the light travels (from the sun)
  glm::vec3 sun_colour{1.0f, 0.96f, 0.88f};
  float sun_intensity = 1.0f;
  glm::vec3 ambient{0.38f, 0.42f, 0.50f};
  glm::vec3 fog_colour{0.72f, 0.84f, 0.95f};
  float fog_density = 0.0012f;  // exponential squared: visibility = exp(-(density * distance)^2)
  glm::vec3 water_deep{0.03f, 0.20f, 0.33f};
  glm::vec3 water_shallow{0.10f, 0.46f, 0.52f};
};

struct MeshDraw {
  MeshHandle mesh;
  glm::mat4 model{1.0f};
  // Multiplies the mesh's own colours; alpha below 1 draws it see-through (after all solid ones).
  glm::vec4 tint{1.0f};
  // Added after lighting, for hit flashes and glows.
  glm::vec3 add_colour{0.0f};
  // A soft dark patch on the ground (or water) below, fading out with height: aircraft.
  bool shadow = false;
};

// A round, camera-facing blob: explosions, smoke, muzzle flash, sparks.
struct Particle {
  glm::vec3 position{0.0f};
  float size = 1.0f;  // diameter in metres
  glm::vec4 colour{1.0f};
  bool additive = false;  // light that adds up (fire, flashes) rather than covers (smoke)
};

// A camera-facing strip between two points: tracers, laser lines.
struct LineSegment {
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  glm::vec4 colour{1.0f};
  float width = 0.25f;  // metres; never thinner than about one pixel on screen
  bool additive = true;
};

enum class UiKind : std::uint8_t { Rect, Image, Text };

// How an image is partly drawn, as a fill amount from 0 to 1 grows.
//   Horizontal: origin 0 left, 1 right.  Vertical: origin 0 bottom, 1 top.
//   Radial360: origin 0 bottom, 1 right, 2 top, 3 left; sweeps clockwise unless told otherwise.
enum class UiFillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };

enum class UiTextAlign : std::uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

struct UiClip {
  glm::vec2 position{0.0f};
  glm::vec2 size{0.0f};
};

struct UiDraw {
  UiKind kind = UiKind::Rect;
  glm::vec2 position{0.0f};  // top-left corner in canvas units
  glm::vec2 size{0.0f};
  glm::vec4 colour{1.0f};
  // Higher orders draw later (on top); equal orders keep list order.
  int sorting_order = 0;
  // About the centre of the rectangle, clockwise on screen.
  float rotation_degrees = 0.0f;
  // Nothing outside this canvas rectangle is drawn (scroll views, masks).
  std::optional<UiClip> clip;

  // Rect
  float corner_radius = 0.0f;  // canvas units; rounded corners for buttons and panels

  // Image
  SpriteHandle sprite;  // none: a plain rectangle (with corner_radius)
  UiFillMethod fill_method = UiFillMethod::None;
  float fill_amount = 1.0f;
  int fill_origin = 0;
  bool fill_clockwise = true;
  bool preserve_aspect = false;  // fit the sprite's square inside the rectangle

  // Text: laid out inside the rectangle.
  std::string text;  // UTF-8; '\n' breaks lines
  float font_size = 24.0f;  // canvas units from baseline to baseline at line spacing 1
  bool bold = false;
  UiTextAlign align = UiTextAlign::UpperLeft;
  bool wrap = true;  // break at spaces to fit the rectangle's width
  float line_spacing = 1.0f;
  glm::vec4 outline_colour{0.0f};  // alpha 0: no outline
  float outline_width = 0.0f;      // canvas units

  static UiDraw rect(glm::vec2 pos, glm::vec2 size, glm::vec4 colour, int order = 0, float corner_radius = 0.0f);
  static UiDraw image(glm::vec2 pos, glm::vec2 size, SpriteHandle sprite, glm::vec4 colour = glm::vec4(1.0f),
                      int order = 0);
  static UiDraw label(glm::vec2 pos, glm::vec2 size, std::string text, float font_size, glm::vec4 colour,
                      UiTextAlign align = UiTextAlign::UpperLeft, int order = 0);
};

// What the full-screen effect asks of the renderer this frame. The renderer compiles its
// composition shader once per distinct keyword set; properties are looked up by name.
struct PostEffectFrame {
  bool enabled = false;
  std::vector<std::string> keywords;  // e.g. "BLOOM", "LUT"
  std::vector<std::pair<std::string, glm::vec4>> properties;  // a float is sent in x
  int blur_passes = 0;  // length of the downsampling chain; 0 none
  // 16 x 16 x 16 RGBA8 colour lookup volume (texel (i, j, k) at (i + 16 j + 256 k) * 4); null
  // for none. The renderer re-uploads it when the pointer changes.
  std::shared_ptr<const std::vector<std::uint8_t>> lut_volume;
};

struct RenderList {
  // No camera: the 3D world is skipped and the frame is cleared to clear_colour (menus, loading).
  std::optional<CameraView> camera;
  glm::vec4 clear_colour{0.0f, 0.0f, 0.0f, 1.0f};
  EnvironmentLook environment;
  bool draw_sky = true;
  float time_seconds = 0.0f;  // drives the waves and the clouds

  std::vector<MeshDraw> meshes;
  std::vector<Particle> particles;
  std::vector<LineSegment> lines;

  PostEffectFrame post_effect;

  glm::vec2 canvas_size = kCanvasReference;
  std::vector<UiDraw> ui;

  void clear();  // empties the lists (keeping their storage) and unsets the camera and the effect
};

}  // namespace sky
