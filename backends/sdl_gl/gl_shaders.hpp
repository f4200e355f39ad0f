#pragma once
// GLSL sources of the renderer's passes. Every world pass reads the per-frame uniform block
// "Frame" (binding 0), laid out as GlFrameUniforms in gl_renderer.cpp.
namespace sky::gl_shaders {

extern const char* const kFrameBlock;  // prepended to the world passes
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSkyFlatVertex;
extern const char* const kVertexColourFragment;  // the flat sky's and the flat sea's
extern const char* const kWaterVertex;
extern const char* const kWaterFragment;
extern const char* const kSoftShapeVertex;
extern const char* const kSoftShapeFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kBlitVertex;
extern const char* const kCompositeFragment;

}  // namespace sky::gl_shaders
