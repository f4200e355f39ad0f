// The mobile post-processing effect, both passes in one source. GLSL 330 core.
//
// The renderer puts "#version 330 core" in front, then one "#define NAME 1" line per keyword
// (BLOOM, BLUR, CHROMA, LUT, FILTER, SHARPEN, DISTORTION), and builds one program per pass and
// keyword set:
//   pass 0, the downsampling copy used by every step of the blur chain: also DOWNSAMPLE_PASS;
//   pass 1, the final composition: without it. The renderer may add EXACT_TEXELS there: the
//   target has the picture's own size, so each pixel reads its own texel without the filter.
//   Or WINDOW_PASS: the composition draws straight onto the window from a smaller picture with
//   no blur chain before it (the glow is worked out from the picture itself, so it brightens
//   without a halo), and lays the interface's leading full-window tint on: each pixel becomes
//   the composed colour x _TintKeep + _TintAdd. It draws a grid of cells (see the vertex stage).
//
// Uniforms are the effect's property names. Colours and packed data are vec4, everything else a
// float (the frame description carries every property as a vec4 with a float in x). Uniforms a
// keyword set does not use are optimised away: a missing location is not an error.
// _MainTex is the texture being drawn: the camera picture, or a chain target during pass 0;
// _MainTex_TexelSize is (1 / width, 1 / height, width, height) of it.

in vec2 v_uv;
out vec4 o_colour;

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

#ifdef DOWNSAMPLE_PASS

uniform float _BlurAmount;    // spread of the blur chain (0..1)
uniform float _BloomDiffuse;  // spread of the bloom chain when the blur is off

// A box of four bilinear taps around the texel centre: each copy halves the picture and, with
// the spread, widens the footprint, so the chain of copies ends in a broad soft blur.
void main() {
#ifdef BLUR
  float spread = _BlurAmount;
#else
  float spread = _BloomDiffuse;
#endif
  vec2 off = _MainTex_TexelSize.xy * (0.5 + max(spread, 0.0));
  vec3 sum = texture(_MainTex, v_uv).rgb * 4.0;
  sum += texture(_MainTex, v_uv + vec2(-off.x, -off.y)).rgb;
  sum += texture(_MainTex, v_uv + vec2(off.x, -off.y)).rgb;
  sum += texture(_MainTex, v_uv + vec2(-off.x, off.y)).rgb;
  sum += texture(_MainTex, v_uv + vec2(off.x, off.y)).rgb;
  o_colour = vec4(sum * 0.125, 1.0);
}

#else  // composition

uniform sampler2D _BlurTex;   // the end of the blur chain (or the plain picture)
uniform sampler2D _MaskTex;   // where the blur shows: white everywhere by default
uniform sampler3D _LutTex;    // 16 x 16 x 16 colour lookup, red along x, green y, blue z

uniform vec4 _BloomColor;     // tint times amount
uniform vec4 _BloomData;      // threshold, threshold - knee, 2 knee, 1 / (4 knee)
uniform float _LutAmount;
uniform vec4 _Color;          // filter colour times the exposure factor
uniform float _Contrast;      // contrast + 1
uniform float _Brightness;    // brightness / 2 - contrast
uniform float _Saturation;    // saturation + 1
uniform float _CentralFactor; // sharpen weights: central - 4 side = 1
uniform float _SideFactor;
uniform float _Offset;        // channel split at the picture's edge, pixels
uniform float _FishEye;
uniform float _LensDistortion;
uniform vec4 _VignetteColor;
uniform float _VignetteAmount;   // inner radius where the vignette is full
uniform float _VignetteSoftness; // radius inside which the picture is untouched
#ifdef WINDOW_PASS
in vec4 v_shade;  // the vignette and the interface's tint, from the grid's corners
#endif

vec3 picture(vec2 uv) {
#ifdef CHROMA
  // Red and blue slide apart away from the centre while the fish-eye bulges the picture.
  vec2 c = uv - 0.5;
  vec2 bent = 0.5 + c * (1.0 - _FishEye * dot(c, c));
  vec2 shift = c * 2.0 * _Offset * _MainTex_TexelSize.xy;
  return vec3(texture(_MainTex, bent - shift).r, texture(_MainTex, bent).g, texture(_MainTex, bent + shift).b);
#elif defined(EXACT_TEXELS) && !defined(DISTORTION)
  // One texel per pixel: the filter would only blend it with weights of 0, at a software
  // rasteriser's full price.
  return texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb;
#else
  return texture(_MainTex, uv).rgb;
#endif
}

// Soft-knee threshold: full contribution above threshold + knee, a quadratic ramp across the knee.
vec3 bloom(vec3 c) {
  float br = max(c.r, max(c.g, c.b));
  float soft = clamp(br - _BloomData.y, 0.0, _BloomData.z);
  soft = soft * soft * _BloomData.w;
  float contribution = max(soft, br - _BloomData.x) / max(br, 1e-5);
  return c * contribution;
}

void main() {
  vec2 uv = v_uv;
#ifdef DISTORTION
  vec2 c = uv - 0.5;
  uv = 0.5 + c * (1.0 + _LensDistortion * dot(c, c));
#endif

  vec3 col = picture(uv);

#ifdef SHARPEN
  vec2 px = _MainTex_TexelSize.xy;
  vec3 sides = texture(_MainTex, uv + vec2(px.x, 0.0)).rgb + texture(_MainTex, uv - vec2(px.x, 0.0)).rgb +
               texture(_MainTex, uv + vec2(0.0, px.y)).rgb + texture(_MainTex, uv - vec2(0.0, px.y)).rgb;
  col = col * _CentralFactor - sides * _SideFactor;
#endif

#if defined(WINDOW_PASS) && (defined(BLUR) || defined(BLOOM))
  vec3 blurred = col;
#elif defined(BLUR) || defined(BLOOM)
  vec3 blurred = texture(_BlurTex, uv).rgb;
#endif
#ifdef BLUR
  col = mix(col, blurred, texture(_MaskTex, v_uv).r);
#endif
#ifdef BLOOM
  col += bloom(blurred) * _BloomColor.rgb;
#endif

#ifdef LUT
  // Sample texel centres so 0 and 1 land on the first and last slice.
  vec3 graded = texture(_LutTex, clamp(col, 0.0, 1.0) * (15.0 / 16.0) + 0.5 / 16.0).rgb;
  col = mix(col, graded, _LutAmount);
#endif

#if defined(FILTER) && defined(WINDOW_PASS)
  // The same filter as one matrix and offset: on every window pixel the fewer operations count.
  // The saturation's rows each sum to 1, so it leaves the contrast's grey offset as it is.
  vec3 lumas = vec3(0.2126, 0.7152, 0.0722) * (1.0 - _Saturation);
  mat3 saturate = mat3(vec3(_Saturation, 0.0, 0.0) + lumas.x, vec3(0.0, _Saturation, 0.0) + lumas.y,
                       vec3(0.0, 0.0, _Saturation) + lumas.z);
  col = saturate * (col * (_Color.rgb * _Contrast)) + (0.5 - 0.5 * _Contrast + _Brightness + _Contrast - 1.0);
#elif defined(FILTER)
  col *= _Color.rgb;
  // _Brightness carries brightness / 2 - contrast; adding _Contrast - 1 back gives the plain
  // brightness offset, so the contrast turns about mid grey.
  col = (col - 0.5) * _Contrast + 0.5 + (_Brightness + _Contrast - 1.0);
  float luma = dot(col, vec3(0.2126, 0.7152, 0.0722));
  col = mix(vec3(luma), col, _Saturation);
#endif

#ifdef WINDOW_PASS
  col = col * v_shade.w + v_shade.rgb;
#else
  // Vignette, always on: with amount 1 and softness 0.999 nothing on screen is reached. (The
  // pass onto the window works the same curve out in its vertex stage.)
  float d = length(v_uv - 0.5);
  float edge = _VignetteSoftness - _VignetteAmount;
  float keep = abs(edge) < 1e-6 ? step(d, _VignetteAmount) : clamp((d - _VignetteAmount) / edge, 0.0, 1.0);
  keep = keep * keep * (3.0 - 2.0 * keep);
  col = mix(_VignetteColor.rgb, col, mix(1.0, keep, _VignetteColor.a));
#endif

  o_colour = vec4(col, 1.0);
}

#endif
