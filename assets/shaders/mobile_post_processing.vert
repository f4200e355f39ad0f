// Full-screen triangle for both passes of the mobile post-processing effect. GLSL 330 core; the
// renderer puts the #version line in front. Draw 3 vertices with an empty vertex array bound (no
// attributes). v_uv runs 0..1 across the target, origin at the bottom-left (GL texture space).
out vec2 v_uv;

#ifdef WINDOW_PASS
// The composition straight onto the window instead covers it with a grid of _GridCells cells,
// two triangles each (draw 6 x cells vertices): the vignette, a smooth function of the place on
// screen, is worked out at the grid's corners and blended across each cell instead of at every
// window pixel (at 40 pixels a cell it stays within 2/255 of the exact curve). The same curve as
// the composition's own, in the fragment stage.
uniform vec2 _GridCells;
uniform vec4 _VignetteColor;
uniform float _VignetteAmount;
uniform float _VignetteSoftness;
uniform float _TintKeep;
uniform vec3 _TintAdd;
// What the pixel's composed colour is multiplied by (w) and what is added to it (rgb): the
// vignette, then the interface's full-window tint.
out vec4 v_shade;

const ivec2 kCorners[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(0, 1), ivec2(0, 1), ivec2(1, 0), ivec2(1, 1));

void main() {
  int columns = int(_GridCells.x);
  int cell = gl_VertexID / 6;
  vec2 uv = vec2(ivec2(cell % columns, cell / columns) + kCorners[gl_VertexID % 6]) / _GridCells;
  v_uv = uv;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
  float d = length(uv - 0.5);
  float edge = _VignetteSoftness - _VignetteAmount;
  float keep = abs(edge) < 1e-6 ? step(d, _VignetteAmount) : clamp((d - _VignetteAmount) / edge, 0.0, 1.0);
  keep = keep * keep * (3.0 - 2.0 * keep);
  float k = mix(1.0, keep, _VignetteColor.a);
  v_shade = vec4(_VignetteColor.rgb * (1.0 - k) * _TintKeep + _TintAdd, k * _TintKeep);
}

#else

void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  v_uv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}

#endif
