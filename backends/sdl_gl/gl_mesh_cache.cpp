#include "backends/sdl_gl/gl_mesh_cache.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/mesh_simplify.hpp"
#include "engine/render/mesh_stand_in.hpp"

namespace sky {
namespace {

// Meshes of more facets than this get a version of a fifth of them (and no fewer than this).
constexpr std::size_t kSimpleTriangles = 48;

// A ground vertex as the GPU reads it: the normal packed into ten bits a component (2_10_10_10),
// 20 bytes instead of 28; the ground is the largest buffer, and on a software rasteriser it lives
// in the process's own memory. Its facets have almost no highlight, so the packed normal lights
// them the same to the last bit or so; the meshes' shiny highlights keep full normals.
struct GroundVertex {
  glm::vec3 position;
  std::uint32_t normal;
  std::uint8_t rgba[4];
};
static_assert(sizeof(GroundVertex) == 20);

std::uint32_t pack_normal(const glm::vec3& n) {
  auto bits = [](float v) {
    const auto c = static_cast<std::int32_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 511.0f));
    return static_cast<std::uint32_t>(c) & 0x3ffu;
  };
  return bits(n.x) | bits(n.y) << 10 | bits(n.z) << 20;
}

// Packs `vertices` into the bound array buffer from byte `offset`, a slice at a time, so the
// ground's vertices are never held twice over on top of the buffer itself.
void upload_ground(const std::vector<MeshVertex>& vertices, GLintptr offset) {
  constexpr std::size_t kSlice = 16384;
  std::vector<GroundVertex> slice;
  slice.reserve(std::min(kSlice, vertices.size()));
  for (std::size_t at = 0; at < vertices.size(); at += kSlice) {
    slice.clear();
    for (std::size_t k = at; k < std::min(at + kSlice, vertices.size()); ++k) {
      const MeshVertex& v = vertices[k];
      slice.push_back({v.position, pack_normal(v.normal), {v.rgba[0], v.rgba[1], v.rgba[2], v.rgba[3]}});
    }
    glBufferSubData(GL_ARRAY_BUFFER, offset + static_cast<GLintptr>(at * sizeof(GroundVertex)),
                    static_cast<GLsizeiptr>(slice.size() * sizeof(GroundVertex)), slice.data());
  }
}

// The layout of MeshVertex, or of GroundVertex with its packed normal.
template <class Vertex>
void setup_vertex_layout(GLint normal_size, GLenum normal_type) {
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, normal_size, normal_type, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(Vertex, rgba)));
}

}  // namespace

GlMeshCache::GlMeshCache() {
  glGenVertexArrays(1, &vao_);
  refresh();
}

void GlMeshCache::refresh() {
  const auto registered = static_cast<std::size_t>(MeshRegistry::count()) + 1;
  if (ranges_.size() >= registered && wanted_.empty() && vbo_) return;
  std::vector<MeshVertex> added;
  while (ranges_.size() < registered) {
    const MeshData m = MeshRegistry::build(MeshHandle{static_cast<std::uint16_t>(ranges_.size())});
    Range r;
    r.first = static_cast<GLint>(static_cast<std::size_t>(total_vertices_) + added.size());
    r.count = static_cast<GLsizei>(m.vertices.size());
    glm::vec3 mn, mx;
    m.bounds(mn, mx);
    r.centre = (mn + mx) * 0.5f;
    r.radius = glm::length(mx - mn) * 0.5f;
    added.insert(added.end(), m.vertices.begin(), m.vertices.end());
    const MeshData far = mesh_stand_in(m);
    r.far_first = r.first + r.count;
    r.far_count = static_cast<GLsizei>(far.vertices.size());
    added.insert(added.end(), far.vertices.begin(), far.vertices.end());
    r.simple_first = r.first;
    r.simple_count = r.count;
    r.simple_possible = m.triangle_count() > kSimpleTriangles;
    ranges_.push_back(r);
  }
  if (!wanted_.empty()) {
    const std::uint16_t index = wanted_.back();
    wanted_.pop_back();
    const MeshData m = MeshRegistry::build(MeshHandle{index});
    const MeshData simple = mesh_simplified(m, std::max(kSimpleTriangles, m.triangle_count() / 5));
    Range& r = ranges_[index];
    r.simple_first = static_cast<GLint>(static_cast<std::size_t>(total_vertices_) + added.size());
    r.simple_count = static_cast<GLsizei>(simple.vertices.size());
    added.insert(added.end(), simple.vertices.begin(), simple.vertices.end());
  }
  // A bigger buffer: what was uploaded is copied over on the GPU, the new meshes go after it.
  const auto old_bytes = static_cast<GLsizeiptr>(static_cast<std::size_t>(total_vertices_) * sizeof(MeshVertex));
  const auto new_bytes = static_cast<GLsizeiptr>(added.size() * sizeof(MeshVertex));
  GLuint vbo = 0;
  glGenBuffers(1, &vbo);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, old_bytes + new_bytes, nullptr, GL_STATIC_DRAW);
  if (vbo_ && old_bytes > 0) {
    glBindBuffer(GL_COPY_READ_BUFFER, vbo_);
    glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_ARRAY_BUFFER, 0, 0, old_bytes);
  }
  if (new_bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, old_bytes, new_bytes, added.data());
  if (vbo_) glDeleteBuffers(1, &vbo_);
  vbo_ = vbo;
  total_vertices_ += static_cast<int>(added.size());
  glBindVertexArray(vao_);
  setup_vertex_layout<MeshVertex>(3, GL_FLOAT);
  glBindVertexArray(0);
}

GlMeshCache::~GlMeshCache() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
  if (terrain_vbo_) glDeleteBuffers(1, &terrain_vbo_);
  if (terrain_vao_) glDeleteVertexArrays(1, &terrain_vao_);
  if (height_tex_) glDeleteTextures(1, &height_tex_);
}

void GlMeshCache::want_simple(MeshHandle mesh) {
  if (mesh.index >= ranges_.size() || !ranges_[mesh.index].simple_possible) return;
  ranges_[mesh.index].simple_possible = false;
  wanted_.push_back(mesh.index);
}

const GlMeshCache::Range& GlMeshCache::range(MeshHandle mesh) const {
  // The reference holds until the next refresh, which may move the entries.
  return mesh.index < ranges_.size() ? ranges_[mesh.index] : ranges_[0];
}

GLsizei GlMeshCache::bind_terrain(TerrainHandle terrain) {
  if (!terrain_built_ || terrain != terrain_) {
    terrain_built_ = true;
    terrain_ = terrain;
    const MeshData m = TerrainMesh::build(terrain, kTerrainGrid, &chunks_);
    lowest_ground_ = 0.0f;
    for (std::size_t i = 0; i < chunks_.size(); ++i)
      lowest_ground_ = i == 0 ? chunks_[i].min.y : std::min(lowest_ground_, chunks_[i].min.y);
    terrain_count_ = static_cast<GLsizei>(m.vertices.size());
    if (!terrain_vao_) {
      glGenVertexArrays(1, &terrain_vao_);
      glGenBuffers(1, &terrain_vbo_);
      glBindVertexArray(terrain_vao_);
      glBindBuffer(GL_ARRAY_BUFFER, terrain_vbo_);
      setup_vertex_layout<GroundVertex>(4, GL_INT_2_10_10_10_REV);
    }
    glBindVertexArray(terrain_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, terrain_vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(GroundVertex)), nullptr,
                 GL_STATIC_DRAW);
    upload_ground(m.vertices, 0);
    if (height_tex_) {
      glDeleteTextures(1, &height_tex_);
      height_tex_ = 0;
    }
    heights_.clear();
    if (terrain_count_ > 0) {
      heights_ = TerrainMesh::height_samples(terrain);
      const std::vector<float>& h = heights_;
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
