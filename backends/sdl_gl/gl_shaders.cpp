#include "backends/sdl_gl/gl_shaders.hpp"

namespace sky::gl_shaders {

const char* const kFrameBlock = R"(
layout(std140) uniform Frame {
  mat4 u_view_proj;
  mat4 u_inv_view_proj;
  vec4 u_camera_pos;     // xyz, w = time in seconds
  vec4 u_camera_right;   // xyz, w = pixel size at distance 1 (metres)
  vec4 u_camera_up;
  vec4 u_sun_dir;        // the way the light travels; w = intensity
  vec4 u_sun_colour;
  vec4 u_ambient;
  vec4 u_fog;            // rgb, a = density
  vec4 u_sky_zenith;     // a = cloud cover
  vec4 u_sky_horizon;
  vec4 u_sky_ground;
  vec4 u_water_deep;     // a = wave strength
  vec4 u_water_shallow;
  vec4 u_terrain;        // x = half extent, y = 1 when a height map is bound, z = samples per side
  vec4 u_backdrop;       // the HUD's full-window tints laid on the flat view: a = share kept, rgb added
};

// The flat view's pixels take the HUD's full-window tints (the hit flash, the speed tint) as they
// are drawn, instead of the HUD blending a layer over every window pixel; elsewhere it keeps the
// colour as it is (a share of 1, nothing added). Blending over a tinted picture with the tint
// laid on the blended colour too gives the same as tinting afterwards. Clamped first, as the
// picture's bytes clamp what a shader writes (a hit mesh lit past white stays white under it).
// The flat view's sky, sea and meshes lay it on per vertex with the rest of their colour (the
// sum is affine, so the pixels between take the same as tinting them one by one): worked out
// per pixel it cost more than a millisecond of a two-thread frame on a software rasteriser. The
// other levels never use it in the 3D view (their tints go on in the upscale or the HUD).
vec3 backdrop(vec3 c) {
  return clamp(c, 0.0, 1.0) * u_backdrop.a + u_backdrop.rgb;
}

vec3 apply_fog(vec3 colour, vec3 world_pos) {
  vec3 to = world_pos - u_camera_pos.xyz;
  float d = length(to);
  float f = exp(-pow(u_fog.a * d, 2.0));
  // Fog lit by the sun glows a little when looking toward it.
  float toward_sun = pow(max(dot(to / max(d, 1e-3), -u_sun_dir.xyz), 0.0), 8.0);
  vec3 fog = mix(u_fog.rgb, u_sun_colour.rgb, toward_sun * 0.35);
  return mix(fog, colour, f);
}

// The sky's colour along a view direction `y` up from level (the clouds and the sun aside).
vec3 sky_gradient(float y) {
  if (y >= 0.0) return mix(u_sky_horizon.rgb, u_sky_zenith.rgb, sqrt(y));
  return mix(u_sky_horizon.rgb, u_sky_ground.rgb, sqrt(min(-y * 4.0, 1.0)));
}

// Where a view ray above the horizon meets the cloud plane, drifting with the wind.
vec2 cloud_uv(vec3 dir) {
  return dir.xz / dir.y * 0.6 + vec2(u_camera_pos.w * 0.004, u_camera_pos.w * 0.0015);
}

// The ground's height under a point of the water, from the height map (no mipmaps: any stage
// may read it); far below the sea where there is none.
uniform sampler2D u_heights;
float ground_at(vec2 xz) {
  if (u_terrain.y < 0.5) return -1000.0;
  // Grid point i sits at the centre of texel i.
  vec2 uv = ((xz + u_terrain.x) / (2.0 * u_terrain.x) * (u_terrain.z - 1.0) + 0.5) / u_terrain.z;
  if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0)))) return -1000.0;
  return textureLod(u_heights, uv, 0.0).r;
}
)";

// Every mesh is flat-shaded (one normal per face), so light is worked out per vertex and the
// pixels only blend in the fog: cheap on software rasterisers, identical on screen.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_colour;
uniform mat4 u_model;
uniform vec4 u_tint;
uniform vec3 u_add;
uniform float u_specular;
out vec3 v_colour;
out float v_fog;
out vec3 v_fog_colour;
void main() {
  vec4 w = u_model * vec4(a_position, 1.0);
  vec3 n = normalize(mat3(u_model) * a_normal);
  vec3 albedo = a_colour.rgb * u_tint.rgb;
  vec3 l = -u_sun_dir.xyz;
  float ndl = max(dot(n, l), 0.0);
  // Sky above, ground bounce below: the shaded side never goes flat black.
  vec3 hemi = mix(u_ambient.rgb * 0.55, u_ambient.rgb * 1.1, n.y * 0.5 + 0.5);
  vec3 to_eye = u_camera_pos.xyz - w.xyz;
  float dist = length(to_eye);
  vec3 h = normalize(l + to_eye / max(dist, 1e-3));
  float highlight = pow(max(dot(n, h), 0.0), 40.0) * u_specular * ndl;
  vec3 lit = albedo * (hemi + u_sun_colour.rgb * u_sun_dir.w * ndl) + u_sun_colour.rgb * highlight;
  v_colour = mix(lit, albedo * 1.2, a_colour.a) + u_add;
  v_fog = exp(-pow(u_fog.a * dist, 2.0));
  float toward_sun = pow(max(dot(-to_eye / max(dist, 1e-3), l), 0.0), 8.0);
  v_fog_colour = mix(u_fog.rgb, u_sun_colour.rgb, toward_sun * 0.35);
#ifdef FOG_PER_VERTEX
  v_colour = backdrop(mix(v_fog_colour, v_colour, v_fog));
#endif
  gl_Position = u_view_proj * w;
}
)";

// With FOG_PER_VERTEX (the flat view) the fog is mixed in per vertex as well: each pixel takes
// one colour instead of seven numbers (about 0.8 ms of a software rasteriser's frame over land).
const char* const kMeshFragment = R"(
in vec3 v_colour;
#ifndef FOG_PER_VERTEX
in float v_fog;
in vec3 v_fog_colour;
#endif
uniform vec4 u_tint;
out vec4 o_colour;
void main() {
#ifdef FOG_PER_VERTEX
  o_colour = vec4(v_colour, u_tint.a);
#else
  o_colour = vec4(mix(v_fog_colour, v_colour, v_fog), u_tint.a);
#endif
}
)";

// Draws one oversized triangle without vertex attributes: ids 0, 1 and 2 give (-1, -1), (3, -1)
// and (-1, 3), which covers the whole screen with no diagonal seam. Depth equals w, so the sky
// lies exactly on the far plane, and a depth test against a buffer cleared to 1 has to accept
// equal values or nothing shows. v_dir is left unnormalised because only the raw vector
// interpolates correctly; kSkyFragment normalises it per pixel.
const char* const kSkyVertex = R"(
out vec3 v_dir;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  // The view ray through each corner; interpolated, it is the ray through each pixel.
  vec4 far_point = u_inv_view_proj * vec4(p, 1.0, 1.0);
  v_dir = far_point.xyz / far_point.w - u_camera_pos.xyz;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Kept to cheap arithmetic (square roots and ratios rather than pow and exp): the sky fills
// much of the screen, and on a software rasteriser every instruction per pixel shows.
const char* const kSkyFragment = R"(
in vec3 v_dir;
uniform sampler2D u_clouds;  // a tiling cloud pattern baked at start-up
out vec4 o_colour;

void main() {
  vec3 dir = normalize(v_dir);
  float y = dir.y;
  vec3 c = sky_gradient(y);

  // Clouds on a plane high above, drifting with the wind; thinner toward the horizon.
  float cover = u_sky_zenith.a;
  if (y > 0.01 && cover > 0.0) {
    vec2 uv = cloud_uv(dir);
    // One fetch at an explicit level of detail, coarser toward the horizon.
    float lod = clamp(1.5 / (y * 8.0 + 0.2), 0.0, 6.0);
    float n = textureLod(u_clouds, uv * 0.125, lod).r;
    float cloud = smoothstep(1.0 - cover * 0.9 - 0.15, 1.0 - cover * 0.9 + 0.25, n);
    // Thicker parts of a cloud are a little darker underneath.
    float shade = 1.0 - 0.2 * smoothstep(0.55, 0.95, n);
    cloud *= smoothstep(0.01, 0.25, y);
    c = mix(c, vec3(1.0, 0.99, 0.97) * shade * mix(vec3(1.0), u_sun_colour.rgb, 0.3), cloud * 0.85);
  }

  // The sun: a bright disc with a soft glow around it.
  float d = 1.0 - max(dot(dir, -u_sun_dir.xyz), 0.0);  // 0 at the sun's centre
  float disc = 1.0 - smoothstep(0.0005, 0.001, d);
  float glow = 0.6 / (1.0 + d * 2000.0) + 0.18 / (1.0 + d * 40.0);
  c += u_sun_colour.rgb * (disc * 2.0 + glow);

  // Blend into the fog colour at the horizon so distant ground and sky meet without a seam.
  float near_horizon = 1.0 / (1.0 + abs(y) * 18.0);
  c = mix(c, u_fog.rgb, near_horizon * near_horizon * step(0.00001, u_fog.a) * 0.85);
  o_colour = vec4(c, 1.0);
}
)";

// The sky at the lowest level: a grid over the screen whose points work out the sky's colour
// along their view ray (gradient, the sun's glow, a coarse read of the clouds, the haze at the
// horizon), so each pixel only interpolates. No sun disc: it is smaller than a grid cell.
const char* const kSkyFlatVertex = R"(
uniform vec2 u_cells;  // grid cells across and down; the points are numbered row by row
uniform sampler2D u_clouds;
out vec3 v_colour;
void main() {
  int row = int(u_cells.x + 0.5) + 1;
  vec2 p = vec2(gl_VertexID % row, gl_VertexID / row) / u_cells * 2.0 - 1.0;
  vec4 far_point = u_inv_view_proj * vec4(p, 1.0, 1.0);
  vec3 dir = normalize(far_point.xyz / far_point.w - u_camera_pos.xyz);
  float y = dir.y;
  vec3 c = sky_gradient(y);
  float cover = u_sky_zenith.a;
  if (y > 0.01 && cover > 0.0) {
    vec2 uv = cloud_uv(dir);
    // A coarse level: a grid point stands for a cell of pixels, so the clouds are soft patches.
    float n = textureLod(u_clouds, uv * 0.125, clamp(2.5 / (y * 8.0 + 0.2), 2.0, 6.0)).r;
    float cloud = smoothstep(1.0 - cover * 0.9 - 0.15, 1.0 - cover * 0.9 + 0.25, n) * smoothstep(0.01, 0.25, y);
    c = mix(c, vec3(1.0, 0.99, 0.97) * mix(vec3(1.0), u_sun_colour.rgb, 0.3), cloud * 0.75);
  }
  float d = 1.0 - max(dot(dir, -u_sun_dir.xyz), 0.0);
  c += u_sun_colour.rgb * (0.18 / (1.0 + d * 40.0) + 0.25 / (1.0 + d * 400.0));
  float near_horizon = 1.0 / (1.0 + abs(y) * 18.0);
  c = mix(c, u_fog.rgb, near_horizon * near_horizon * step(0.00001, u_fog.a) * 0.85);
  v_colour = backdrop(c);
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The flat sky and the flat sea: the colour worked out per vertex, each pixel only takes it.
const char* const kVertexColourFragment = R"(
in vec3 v_colour;
out vec4 o_colour;
void main() {
  o_colour = vec4(v_colour, 1.0);
}
)";

// The sea and the lakes. With VERTEX_LIT (the lower quality levels) the light, the sky's
// reflection and the fog are worked out per grid point from the waves' own slope, leaving the
// pixels only the depth under the surface: smooth swells instead of flat facets, at a fraction
// of the per-pixel work. With FLAT as well (the lowest level) the depth under the surface and the
// surf are read per grid point too and the sea is opaque: the pixel takes the vertex's colour.
const char* const kWaterVertex = R"(
layout(location = 0) in vec2 a_grid;   // -1..1, denser toward the middle
uniform vec2 u_origin;                 // grid centre in world xz (snapped)
uniform float u_radius;
uniform float u_level;
out vec3 v_world;
#ifdef VERTEX_LIT
// The pixel's colour is body * v_body + v_over, then the surf, then v_fog_part: everything but
// the depth under the surface is folded together here, so each pixel interpolates and mixes
// less (the fog's share and the fresnel weights are applied per grid point).
out float v_body;     // the sun on the body of the water, past the reflection, fogged
out vec3 v_over;      // reflected sky and the sun's highlight, fogged
out float v_fog;      // share of the surface's own colour left by the fog
out vec3 v_fog_part;  // the fog's own colour times its share
#endif
#ifdef FLAT
out vec3 v_colour;
#endif
const vec2 k1 = vec2(0.021, 0.013), k2 = vec2(-0.017, 0.031), k3 = vec2(0.049, -0.037);
float waves(vec2 p, float t) {
  return 0.45 * sin(dot(p, k1) + t * 0.9)
       + 0.30 * sin(dot(p, k2) + t * 1.3)
       + 0.18 * sin(dot(p, k3) + t * 2.1);
}
void main() {
  vec2 g = a_grid * a_grid * sign(a_grid);
  vec2 xz = u_origin + g * u_radius;
  float t = u_camera_pos.w;
  float y = u_level + waves(xz, t) * u_water_deep.a;
  v_world = vec3(xz.x, y, xz.y);
#ifdef VERTEX_LIT
  vec2 slope = (0.45 * cos(dot(xz, k1) + t * 0.9) * k1 + 0.30 * cos(dot(xz, k2) + t * 1.3) * k2
              + 0.18 * cos(dot(xz, k3) + t * 2.1) * k3) * u_water_deep.a;
  // The facets of the per-pixel water are steeper than the smooth slope: lift it to match.
  vec3 n = normalize(vec3(-slope.x * 6.0, 1.0, -slope.y * 6.0));
  vec3 to_eye = u_camera_pos.xyz - v_world;
  float dist = length(to_eye);
  vec3 v = to_eye / max(dist, 1e-3);
  vec3 l = -u_sun_dir.xyz;
  float light = 0.65 + 0.45 * max(dot(n, l), 0.0);
  vec3 r = reflect(-v, n);
  vec3 sky = mix(u_sky_horizon.rgb, u_sky_zenith.rgb, pow(clamp(r.y, 0.0, 1.0), 0.55));
  float fresnel = (0.04 + 0.96 * pow(1.0 - max(dot(n, v), 0.0), 5.0)) * 0.8;
  vec3 glint = u_sun_colour.rgb * pow(max(dot(r, l), 0.0), 180.0) * 1.6;
  v_fog = exp(-pow(u_fog.a * dist, 2.0));
  float toward_sun = pow(max(dot(-v, l), 0.0), 8.0);
  v_fog_part = mix(u_fog.rgb, u_sun_colour.rgb, toward_sun * 0.35) * (1.0 - v_fog);
  v_body = light * (1.0 - fresnel) * v_fog;
  v_over = (sky * fresnel + glint) * v_fog;
#endif
#ifdef FLAT
  float depth = max(y - ground_at(xz), 0.0);
  vec3 body = mix(u_water_shallow.rgb, u_water_deep.rgb, smoothstep(0.0, 22.0, depth));
  float foam = (1.0 - smoothstep(0.2, 1.6, depth)) * (0.6 + 0.4 * sin(t * 2.0 + xz.x * 0.3 + xz.y * 0.2));
  v_colour = backdrop(mix(body * v_body + v_over, vec3(0.95, 0.97, 1.0) * v_fog, clamp(foam, 0.0, 1.0) * 0.7) + v_fog_part);
#endif
  gl_Position = u_view_proj * vec4(v_world, 1.0);
}
)";

const char* const kWaterFragment = R"(
in vec3 v_world;
#ifdef VERTEX_LIT
in float v_body;
in vec3 v_over;
in float v_fog;
in vec3 v_fog_part;
#endif
out vec4 o_colour;
void main() {
  float depth = max(v_world.y - ground_at(v_world.xz), 0.0);
  vec3 body = mix(u_water_shallow.rgb, u_water_deep.rgb, smoothstep(0.0, 22.0, depth));
#ifdef VERTEX_LIT
  vec3 c = body * v_body + v_over;  // already fogged: the surf below is fogged to match
#else
  // Flat facets from the screen-space derivatives: the low-poly look of the rest of the world.
  vec3 n = normalize(cross(dFdx(v_world), dFdy(v_world)));
  if (n.y < 0.0) n = -n;
  vec3 v = normalize(u_camera_pos.xyz - v_world);
  vec3 l = -u_sun_dir.xyz;
  float ndl = max(dot(n, l), 0.0);
  body *= 0.65 + 0.45 * ndl;
  vec3 r = reflect(-v, n);
  vec3 sky = mix(u_sky_horizon.rgb, u_sky_zenith.rgb, pow(clamp(r.y, 0.0, 1.0), 0.55));
  float fresnel = 0.04 + 0.96 * pow(1.0 - max(dot(n, v), 0.0), 5.0);
  vec3 c = mix(body, sky, fresnel * 0.8);
  c += u_sun_colour.rgb * pow(max(dot(r, l), 0.0), 180.0) * 1.6;
#endif
  // Surf where the water is shallow, shimmering.
  float phase = u_camera_pos.w * 2.0 + v_world.x * 0.3 + v_world.z * 0.2;
#ifdef VERTEX_LIT
  // A sine made of two parabolas (within 0.06 of it): a fraction of sin()'s cost per pixel on a
  // software rasteriser, and the surf's flicker looks the same.
  float t = fract(phase * 0.15915494) * 2.0 - 1.0;
  float wave = -4.0 * t * (1.0 - abs(t));
#else
  float wave = sin(phase);
#endif
  float foam = (1.0 - smoothstep(0.2, 1.6, depth)) * (0.6 + 0.4 * wave);
#ifdef VERTEX_LIT
  c = mix(c, vec3(0.95, 0.97, 1.0) * v_fog, clamp(foam, 0.0, 1.0) * 0.7);
#else
  c = mix(c, vec3(0.95, 0.97, 1.0), clamp(foam, 0.0, 1.0) * 0.7);
#endif
  float alpha = mix(0.55, 0.96, smoothstep(0.0, 4.0, depth));
#ifdef VERTEX_LIT
  o_colour = vec4(c + v_fog_part, alpha);
#else
  o_colour = vec4(apply_fog(c, v_world), alpha);
#endif
}
)";

// Particles, tracer lines and the blob shadows under aircraft: soft-edged shapes in the world,
// one program for all three (the driver holds about 1 MiB for each program it keeps). A shape
// point lies at a_position, moved by a_size along the camera's axes for a particle's corners;
// a_shape runs -1..1 across the shape and its length is the distance from the middle.
const char* const kSoftShapeVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_colour;
layout(location = 2) in vec2 a_shape;
layout(location = 3) in float a_size;  // a particle's width; 0 for points placed in the world
out vec2 v_shape;
out vec4 v_colour;
out vec3 v_world;
void main() {
  vec3 w = a_position + (u_camera_right.xyz * a_shape.x + u_camera_up.xyz * a_shape.y) * (a_size * 0.5);
  v_shape = a_shape;
  v_colour = a_colour;
  v_world = a_position;
  gl_Position = u_view_proj * vec4(w, 1.0);
}
)";

const char* const kSoftShapeFragment = R"(
in vec2 v_shape;
in vec4 v_colour;
in vec3 v_world;
uniform int u_mode;          // 0: covers, in the fog; 1: light, adds up; 2: shadow
uniform float u_soft_from;   // where the soft edge starts, as a share of the way out
out vec4 o_colour;
void main() {
  float r = length(v_shape);
  if (r > 1.0) discard;
  float a = v_colour.a * (1.0 - smoothstep(u_soft_from, 1.0, r));
  if (u_mode == 0) {
    o_colour = vec4(backdrop(apply_fog(v_colour.rgb, v_world)), a);
  } else {
    // Light and shadows fade out with distance instead of turning fog-coloured.
    float d = length(v_world - u_camera_pos.xyz);
    float f = exp(-pow(u_fog.a * d, 2.0));
    // Light adds to a tinted picture: only the kept share of it shows.
    o_colour = u_mode == 1 ? vec4(v_colour.rgb * a * f * u_backdrop.a, 1.0) : vec4(backdrop(v_colour.rgb), a * f);
  }
}
)";

// Canvas coordinates start at the top left with y growing down, while clip space has y growing up,
// hence the flipped sign: on a 1280 x 720 canvas (0, 0) becomes (-1, 1) and (1280, 720) becomes
// (1, -1). v_params is flat because it holds codes that make no sense when interpolated. The value
// then comes from a single vertex of each triangle, so all vertices of an item should carry the
// same one.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 a_position;  // canvas units
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_local;     // 0..1 across the item's rectangle
layout(location = 3) in vec4 a_colour;
layout(location = 4) in vec4 a_colour2;   // text outline
layout(location = 5) in vec4 a_params;    // mode, fill code, fill amount, corner radius or outline
layout(location = 6) in vec2 a_size;      // item size in pixels
uniform vec2 u_canvas;
out vec2 v_uv;
out vec2 v_local;
out vec4 v_colour;
out vec4 v_colour2;
flat out vec4 v_params;
out vec2 v_size;
void main() {
  v_uv = a_uv;
  v_local = a_local;
  v_colour = a_colour;
  v_colour2 = a_colour2;
  v_params = a_params;
  v_size = a_size;
  gl_Position = vec4(a_position.x / u_canvas.x * 2.0 - 1.0, 1.0 - a_position.y / u_canvas.y * 2.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
// One program per kind of item (the renderer adds the keywords): UI_SPRITE, UI_TEXT or a
// rectangle (its corners rounded, or square with a radius of 0), FILL for a partly filled
// picture. A software rasteriser pays for every branch of a shader on every pixel, so each kind
// pays only for its own.
in vec2 v_uv;
in vec2 v_local;
in vec4 v_colour;
in vec4 v_colour2;
flat in vec4 v_params;
in vec2 v_size;
uniform sampler2D u_sprites;
uniform sampler2D u_font;
uniform float u_px_per_unit;
out vec4 o_colour;

#ifdef FILL
bool filled(vec2 p, int code, float amount) {
  int method = code & 3;
  int origin = (code >> 2) & 3;
  bool clockwise = (code & 16) != 0;
  if (method == 0) return true;
  if (amount >= 1.0) return true;
  if (amount <= 0.0) return false;
  if (method == 1) return origin == 0 ? p.x <= amount : (1.0 - p.x) <= amount;
  if (method == 2) return origin == 0 ? (1.0 - p.y) <= amount : p.y <= amount;
  // Radial: the angle swept from the origin side, clockwise on screen (y grows down).
  vec2 d = p - vec2(0.5);
  vec2 start = origin == 0 ? vec2(0, 1) : origin == 1 ? vec2(1, 0) : origin == 2 ? vec2(0, -1) : vec2(-1, 0);
  float a = atan(start.x * d.y - start.y * d.x, dot(start, d));  // -pi..pi, positive clockwise
  if (!clockwise) a = -a;
  if (a < 0.0) a += 6.28318530718;
  return a / 6.28318530718 <= amount;
}
#endif

void main() {
#ifdef FILL
  if (!filled(v_local, int(v_params.y + 0.5), v_params.z)) discard;
#endif
  vec4 c;
#if defined(UI_TEXT)
  // Signed-distance text: 0.5 is the glyph edge; the spread covers about 8 atlas pixels.
  float dist = texture(u_font, v_uv).r;
  float w = max(fwidth(dist), 1e-4) * 0.7;
  float fill = smoothstep(0.5 - w, 0.5 + w, dist);
  float edge = 0.5 - v_params.w;
  float outline = v_params.w > 0.0 ? smoothstep(edge - w, edge + w, dist) : 0.0;
  c = vec4(mix(v_colour2.rgb, v_colour.rgb, fill), max(v_colour.a * fill, v_colour2.a * outline));
#elif defined(UI_SPRITE)
  c = texture(u_sprites, v_uv) * v_colour;
#else
  // A rectangle, rounded corners with a one-pixel soft edge; a radius of 0 covers every pixel.
  float r = min(v_params.w, 0.5 * min(v_size.x, v_size.y));
  vec2 p = (v_local - 0.5) * v_size;
  vec2 q = abs(p) - (0.5 * v_size - vec2(r));
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
  float cover = r > 0.0 ? clamp(0.5 - d, 0.0, 1.0) : 1.0;
  c = vec4(v_colour.rgb, v_colour.a * cover);
#endif
  if (c.a <= 0.002) discard;
  o_colour = vec4(c.rgb * c.a, c.a);  // premultiplied
}
)";

// The same oversized triangle as in kSkyVertex, with texture coordinates (0, 0), (2, 0) and (0,
// 2), so the visible part spans exactly 0 to 1. It reads no attributes, but a core profile still
// wants a vertex array bound for the draw.
const char* const kBlitVertex = R"(
out vec2 v_uv;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  v_uv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// A plain copy of a picture, filtered as its texture is: the upscale of a smaller 3D view to the
// window, and the picture itself when the full-screen effect's shaders are missing. A full-window
// tint of the interface's may be laid on as it copies (u_keep of the picture, plus u_add).
const char* const kCompositeFragment = R"(
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform float u_keep;
uniform vec3 u_add;
out vec4 o_colour;
void main() {
  o_colour = vec4(texture(_MainTex, v_uv).rgb * u_keep + u_add, 1.0);
}
)";

}  // namespace sky::gl_shaders
