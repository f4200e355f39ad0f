#pragma once
// The GPU copies of the registered meshes, each with its stand-in for a speck in the distance and
// a version with fewer facets for a few pixels, all in one vertex buffer (remade when meshes were added since), and the terrain of the current
// environment with its height map (rebuilt when the environment changes).
#include <vector>

#include <epoxy/gl.h>
#include <glm/vec3.hpp>

#include "engine/render/terrain_mesh.hpp"
#include "engine/physics/terrain_height.hpp"
#include "engine/render/mesh_registry.hpp"

namespace sky {

class GlMeshCache {
 public:
  struct Range {
    GLint first = 0;
    GLsizei count = 0;
    glm::vec3 centre{0.0f};  // of the mesh's box, for culling and sorting
    float radius = 0.0f;     // of the sphere around that box
    // The stand-in for a pixel or two (mesh_stand_in), right after the mesh in the buffer.
    GLint far_first = 0;
    GLsizei far_count = 0;
    // The mesh with fewer facets for a few pixels (mesh_simplified), made when first asked for
    // (want_simple); until then, and for a mesh already small, the mesh itself.
    GLint simple_first = 0;
    GLsizei simple_count = 0;
    bool simple_possible = false;  // not made nor asked for yet, and worth making
  };

  GlMeshCache();
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // Builds and uploads the meshes registered since the last call (all of them at first), and
  // one fewer-facet version asked for since (a few milliseconds for the largest meshes; only the
  // meshes ever seen small need one).
  void refresh();
  // Asks for the fewer-facet version of `mesh`, for a later refresh.
  void want_simple(MeshHandle mesh);
  GLuint mesh_vao() const { return vao_; }
  // An empty range for none and for handles not uploaded yet.
  const Range& range(MeshHandle mesh) const;

  // The mesh of `terrain` (built on first use; none has none). Returns the vertex count.
  GLsizei bind_terrain(TerrainHandle terrain);
  // The R32F height map of the current terrain (0 when there is none), and its heights as
  // TerrainMesh::height_samples gives them (empty when there is none).
  GLuint height_texture() const { return height_tex_; }
  const std::vector<float>& height_samples() const { return heights_; }
  TerrainHandle terrain() const { return terrain_; }
  // Blocks of the bound terrain, for culling.
  const std::vector<TerrainChunk>& terrain_chunks() const { return chunks_; }
  // The lowest point of the bound terrain's blocks (0 when it has none).
  float lowest_ground() const { return lowest_ground_; }

 private:
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<Range> ranges_{Range{}};  // by handle index
  std::vector<std::uint16_t> wanted_;    // handle indices asked for their fewer-facet version
  int total_vertices_ = 0;
  GLuint terrain_vao_ = 0, terrain_vbo_ = 0, height_tex_ = 0;
  GLsizei terrain_count_ = 0;
  std::vector<TerrainChunk> chunks_;
  float lowest_ground_ = 0.0f;
  std::vector<float> heights_;
  TerrainHandle terrain_;
  bool terrain_built_ = false;
};

}  // namespace sky
