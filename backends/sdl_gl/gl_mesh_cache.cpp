#include "backends/sdl_gl/gl_mesh_cache.hpp"

#include <cstddef>
#include <vector>

#include <glm/geometric.hpp>

#include "backends/sdl_gl/mesh_factory.hpp"
#include "backends/sdl_gl/terrain_mesh.hpp"

namespace sky {
namespace {

void setup_vertex_layout() {
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, rgba)));
}

}  // namespace

GlMeshCache::GlMeshCache() {
  std::vector<MeshVertex> all;
  for (int i = 1; i < kMeshCount; ++i) {
    const MeshData m = MeshFactory::build(static_cast<MeshId>(i));
    Range& r = ranges_[static_cast<std::size_t>(i)];
    r.first = static_cast<GLint>(all.size());
    r.count = static_cast<GLsizei>(m.vertices.size());
    glm::vec3 mn, mx;
    m.bounds(mn, mx);
    r.centre = (mn + mx) * 0.5f;
    r.radius = glm::length(mx - mn) * 0.5f;
    all.insert(all.end(), m.vertices.begin(), m.vertices.end());
  }
  total_vertices_ = static_cast<int>(all.size());
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(MeshVertex)), all.data(), GL_STATIC_DRAW);
  setup_vertex_layout();
  glBindVertexArray(0);
}

GlMeshCache::~GlMeshCache() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
  if (terrain_vbo_) glDeleteBuffers(1, &terrain_vbo_);
  if (terrain_vao_) glDeleteVertexArrays(1, &terrain_vao_);
  if (height_tex_) glDeleteTextures(1, &height_tex_);
}

const GlMeshCache::Range& GlMeshCache::range(MeshId id) const {
  const auto i = static_cast<std::size_t>(id);
  return i < ranges_.size() ? ranges_[i] : ranges_[0];
}

GLsizei GlMeshCache::bind_terrain(EnvironmentKind kind) {
  if (!terrain_built_ || kind != terrain_kind_) {
    terrain_built_ = true;
    terrain_kind_ = kind;
    const MeshData m = TerrainMesh::build(kind, kTerrainGrid, &chunks_);
    terrain_count_ = static_cast<GLsizei>(m.vertices.size());
    if (!terrain_vao_) {
      glGenVertexArrays(1, &terrain_vao_);
      glGenBuffers(1, &terrain_vbo_);
      glBindVertexArray(terrain_vao_);
      glBindBuffer(GL_ARRAY_BUFFER, terrain_vbo_);
      setup_vertex_layout();
    }
    glBindVertexArray(terrain_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, terrain_vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(MeshVertex)), m.vertices.data(),
                 GL_STATIC_DRAW);
    if (height_tex_) {
      glDeleteTextures(1, &height_tex_);
      height_tex_ = 0;
    }
    if (kind != EnvironmentKind::None) {
      const std::vector<float> h = TerrainMesh::height_samples(kind);
      const int n = kTerrainGrid.cells + 1;
      glGenTextures(1, &height_tex_);
      glBindTexture(GL_TEXTURE_2D, height_tex_);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, n, n, 0, GL_RED, GL_FLOAT, h.data());
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
  }
  glBindVertexArray(terrain_vao_);
  return terrain_count_;
}

}  // namespace sky
