/*
 * Turns simple solids into a flat-shaded triangle list. The shape methods work out corner points
 * in local space and gather triangles without regard to winding; add_convex then applies the
 * current transform, turns each triangle away from the part's centre and passes it to emit, which
 * stores three coloured vertices. The colour and the top of the transform stack are read at that
 * moment, so both must be set before a shape is added. Vertices pile up in data_ until take hands
 * them over.
 */
#include "game/content/meshes/mesh_builder.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace sky {

namespace {
// Clamping first makes out-of-range colours saturate instead of wrapping in the cast. 0.62 scales
// to 158.1 and is stored as 158.
std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Two unit vectors perpendicular to `axis` and to each other.
void basis(glm::vec3 axis, glm::vec3& u, glm::vec3& v) {
  // The reference must not be nearly parallel to axis, or the cross product shrinks towards zero
  // and cannot be normalised. An axis close to vertical therefore uses X instead of Y.
  const glm::vec3 ref = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  u = glm::normalize(glm::cross(ref, axis));
  v = glm::cross(axis, u);
}
}  // namespace

// Stays in force until the next call and is baked into vertices as they are emitted. The fourth
// byte carries emission, not opacity.
void MeshBuilder::colour(glm::vec3 rgb, float emission) {
  rgba_[0] = to_byte(rgb.r);
  rgba_[1] = to_byte(rgb.g);
  rgba_[2] = to_byte(rgb.b);
  rgba_[3] = to_byte(emission);
}

// The new matrix goes on the right, so points pass through m first and the outer transforms after
// it. Each entry is already the full product, so shapes need just the top one.
void MeshBuilder::push(const glm::mat4& m) { stack_.push_back(stack_.back() * m); }

void MeshBuilder::pop() {
  // The bottom identity matrix survives surplus pops, because shapes read stack_.back(), which is
  // undefined on an empty vector.
  if (stack_.size() > 1) stack_.pop_back();
}

void MeshBuilder::emit(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  const glm::vec3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  // len is twice the triangle's area. Collapsed triangles, such as those at a cone's tip, are
  // dropped here, which also keeps the division below away from zero.
  if (len < 1e-9f) return;
  const glm::vec3 nn = n / len;
  for (const glm::vec3& p : {a, b, c}) {
    MeshVertex v{p, nn, {rgba_[0], rgba_[1], rgba_[2], rgba_[3]}};
    // Corners are not shared between triangles, since each vertex carries its face's normal. A
    // plain box becomes 12 triangles and 36 vertices.
    data_.vertices.push_back(v);
  }
}

// Orientation is decided after the transform, so a mirroring matrix needs no special case. The
// part must be convex: on a concave one, some faces would be turned inward.
void MeshBuilder::add_convex(const std::vector<Tri>& tris) {
  if (tris.empty()) return;
  const glm::mat4& m = stack_.back();
  std::vector<Tri> world;
  world.reserve(tris.size());
  glm::vec3 centre(0.0f);
  for (const Tri& t : tris) {
    Tri w{glm::vec3(m * glm::vec4(t.a, 1)), glm::vec3(m * glm::vec4(t.b, 1)), glm::vec3(m * glm::vec4(t.c, 1))};
    centre += w.a + w.b + w.c;
    world.push_back(w);
  }
  // The mean of all triangle corners. Corners used by several triangles count more than once, but
  // for a convex solid the mean still lies inside, which is all the test below needs.
  centre /= static_cast<float>(3 * world.size());
  for (const Tri& t : world) {
    const glm::vec3 n = glm::cross(t.b - t.a, t.c - t.a);
    const glm::vec3 mid = (t.a + t.b + t.c) / 3.0f;
    // A normal pointing away from the centre keeps its winding; otherwise swapping two corners
    // reverses it.
    if (glm::dot(n, mid - centre) >= 0.0f)
      emit(t.a, t.b, t.c);
    else
      emit(t.a, t.c, t.b);
  }
}

void MeshBuilder::add_oriented(const std::vector<Tri>& tris) {
  const glm::mat4& m = stack_.back();
  // A mirroring transform flips the winding; flip it back so normals still point outward.
  const bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
  for (const Tri& t : tris) {
    const glm::vec3 a(m * glm::vec4(t.a, 1)), b(m * glm::vec4(t.b, 1)), c(m * glm::vec4(t.c, 1));
    if (mirrored)
      emit(a, c, b);
    else
      emit(a, b, c);
  }
}

void MeshBuilder::box(glm::vec3 c, glm::vec3 h) { tapered_box(c, h, {h.x, h.z}); }

void MeshBuilder::tapered_box(glm::vec3 c, glm::vec3 hb, glm::vec2 ht, glm::vec3 off) {
  glm::vec3 p[8];
  for (int i = 0; i < 4; ++i) {
    // Bit 0 of the index picks +x, bit 1 picks +z, and adding 4 gives the top corner above. Corner
    // 3 is (+x, +z) at the bottom and 7 is its partner on top.
    const float sx = (i & 1) ? 1.0f : -1.0f, sz = (i & 2) ? 1.0f : -1.0f;
    p[i] = c + glm::vec3(sx * hb.x, -hb.y, sz * hb.z);
    p[i + 4] = c + off + glm::vec3(sx * ht.x, hb.y, sz * ht.y);
  }
  // The corners must run around the face's edge, hence 0, 1, 3, 2 rather than 0, 1, 2, 3, which
  // would cross over itself.
  auto quad = [&](std::vector<Tri>& t, int a, int b, int cc, int d) {
    t.push_back({p[a], p[b], p[cc]});
    t.push_back({p[a], p[cc], p[d]});
  };
  std::vector<Tri> t;
  quad(t, 0, 1, 3, 2);  // bottom
  quad(t, 4, 5, 7, 6);  // top
  quad(t, 0, 1, 5, 4);  // back (-z)
  quad(t, 2, 3, 7, 6);  // front (+z)
  quad(t, 0, 2, 6, 4);  // left
  quad(t, 1, 3, 7, 5);  // right
  add_convex(t);
}

void MeshBuilder::loft(const std::vector<Section>& sections, int sides, float roll_degrees) {
  if (sections.size() < 2 || sides < 3) return;
  const float roll = glm::radians(roll_degrees);
  auto ring = [&](const Section& s) {
    std::vector<glm::vec3> r(static_cast<std::size_t>(sides));
    for (int k = 0; k < sides; ++k) {
      glm::vec2 d;
      // Four sides take the rectangle's corners directly, so half_width and half_height are its
      // true half extents and roll has no effect.
      if (sides == 4) {
        const float sx = (k == 0 || k == 3) ? 1.0f : -1.0f, sy = (k < 2) ? 1.0f : -1.0f;
        d = {sx, sy};
      } else {
        // Offset by half a step so the body has a flat bottom and top.
        const float a = roll + glm::two_pi<float>() * (static_cast<float>(k) + 0.5f) / static_cast<float>(sides);
        // With 8 sides the corners fall at 22.5, 67.5, 112.5 degrees and so on, leaving a flat
        // edge on top; with 6 they fall at 30, 90 and 150, putting a corner there.
        d = {std::cos(a), std::sin(a)};
      }
      r[static_cast<std::size_t>(k)] = {s.x + d.x * s.half_width, s.y + d.y * s.half_height, s.z};
    }
    return r;
  };
  // Each pair of neighbouring sections is oriented by its own centre, so the whole body may bend
  // or pinch although each piece must be convex.
  for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
    const auto r0 = ring(sections[i]), r1 = ring(sections[i + 1]);
    std::vector<Tri> t;
    for (int k = 0; k < sides; ++k) {
      const auto k0 = static_cast<std::size_t>(k), k1 = static_cast<std::size_t>((k + 1) % sides);
      t.push_back({r0[k0], r0[k1], r1[k1]});
      t.push_back({r0[k0], r1[k1], r1[k0]});
    }
    // Cap both ends of every segment: a closed convex piece; inner caps are hidden anyway but
    // keep each piece watertight when sections change size abruptly.
    for (int k = 1; k + 1 < sides; ++k) {
      const auto a = static_cast<std::size_t>(k), b = static_cast<std::size_t>(k + 1);
      t.push_back({r0[0], r0[a], r0[b]});
      t.push_back({r1[0], r1[a], r1[b]});
    }
    add_convex(t);
  }
}

// With r1 = 0 the far ring collapses onto b, and its cap and half of the side triangles are
// discarded by emit.
void MeshBuilder::frustum(glm::vec3 a, glm::vec3 b, float r0, float r1, int sides) {
  const glm::vec3 axis = b - a;
  if (glm::length(axis) < 1e-6f || sides < 3) return;
  glm::vec3 u, v;
  basis(glm::normalize(axis), u, v);
  std::vector<glm::vec3> p0, p1;
  for (int k = 0; k < sides; ++k) {
    const float ang = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(sides);
    const glm::vec3 d = u * std::cos(ang) + v * std::sin(ang);
    p0.push_back(a + d * r0);
    p1.push_back(b + d * r1);
  }
  std::vector<Tri> t;
  for (int k = 0; k < sides; ++k) {
    const auto k0 = static_cast<std::size_t>(k), k1 = static_cast<std::size_t>((k + 1) % sides);
    t.push_back({p0[k0], p0[k1], p1[k1]});
    t.push_back({p0[k0], p1[k1], p1[k0]});
    t.push_back({a, p0[k0], p0[k1]});
    t.push_back({b, p1[k0], p1[k1]});
  }
  add_convex(t);
}

void MeshBuilder::ellipsoid(glm::vec3 c, glm::vec3 r, int rings, int segments) {
  rings = std::max(rings, 2);
  segments = std::max(segments, 3);
  // i runs from the +Y pole down to the -Y pole and j runs around Y. At i = 0 all points coincide,
  // so each quad there keeps one triangle.
  auto point = [&](int i, int j) {
    const float th = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
    const float ph = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
    return c + r * glm::vec3(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph));
  };
  std::vector<Tri> t;
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segments; ++j) {
      const glm::vec3 a = point(i, j), b = point(i + 1, j), cc = point(i + 1, j + 1), d = point(i, j + 1);
      t.push_back({a, b, cc});
      t.push_back({a, cc, d});
    }
  add_convex(t);
}

void MeshBuilder::plate(const std::vector<glm::vec3>& outline, glm::vec3 dir, float thickness) {
  if (outline.size() < 3) return;
  const glm::vec3 h = glm::normalize(dir) * (thickness * 0.5f);
  std::vector<Tri> t;
  const std::size_t n = outline.size();
  // Both faces are fans from outline[0], which is why the outline must be convex.
  for (std::size_t k = 1; k + 1 < n; ++k) {
    t.push_back({outline[0] + h, outline[k] + h, outline[k + 1] + h});
    t.push_back({outline[0] - h, outline[k] - h, outline[k + 1] - h});
  }
  for (std::size_t k = 0; k < n; ++k) {
    const glm::vec3 a = outline[k], b = outline[(k + 1) % n];
    t.push_back({a - h, b - h, b + h});
    t.push_back({a - h, b + h, a + h});
  }
  add_convex(t);
}

void MeshBuilder::torus(glm::vec3 c, float radius, float tube, int segments, int sides) {
  // Each tube segment is convex on its own when treated as a short frustum; orient by the tube
  // centre so the inside of the ring faces inward too.
  for (int i = 0; i < segments; ++i) {
    const float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(segments);
    const glm::vec3 d0(std::cos(a0), std::sin(a0), 0), d1(std::cos(a1), std::sin(a1), 0);
    std::vector<Tri> t;
    for (int k = 0; k < sides; ++k) {
      const float b0 = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(sides);
      const float b1 = glm::two_pi<float>() * static_cast<float>(k + 1) / static_cast<float>(sides);
      // Angle b = 0 is the outer rim and half a turn is the inner one: radius 0.82 with tube 0.2
      // spans 1.02 to 0.62.
      auto p = [&](glm::vec3 d, float b) {
        return c + d * (radius + tube * std::cos(b)) + glm::vec3(0, 0, tube * std::sin(b));
      };
      t.push_back({p(d0, b0), p(d1, b0), p(d1, b1)});
      t.push_back({p(d0, b0), p(d1, b1), p(d0, b1)});
    }
    add_convex(t);
  }
}

MeshData MeshBuilder::take() {
  MeshData out = std::move(data_);
  // A moved-from object's contents are not guaranteed, so data_ is reset explicitly. Colour and
  // transforms carry over to the next mesh.
  data_ = {};
  return out;
}

}  // namespace sky
