/*
 * Reduces a triangle mesh by merging joined corners in pairs, cheapest first, until few enough
 * facets are left or no acceptable merge remains. Corners are first welded by position, then each
 * gathers the planes it should stay on, and a queue ranks the merges by how far they stray from
 * those planes. Facets and corners refer to each other by index, so dead ones are only flagged and
 * stay in their place. The surviving facets are written out as a new flat-shaded list.
 */
#include "engine/render/mesh_simplify.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <queue>
#include <unordered_map>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace sky {
namespace {

// The squared distance to a set of weighted planes, as a symmetric 4x4 matrix (10 terms).
struct Quadric {
  // The upper triangle of the matrix, row by row; add_plane and error must walk it in the same
  // order.
  std::array<double, 10> q{};
  // n must have unit length and d be minus its dot product with a point on the plane, or error is
  // no squared distance. For the plane y = 2, n is (0, 1, 0) and d is -2; a corner at y = 5 then
  // costs 9 times the weight.
  void add_plane(const glm::dvec3& n, double d, double weight) {
    const double p[4] = {n.x, n.y, n.z, d};
    for (int i = 0, k = 0; i < 4; ++i)
      for (int j = i; j < 4; ++j, ++k) q[static_cast<std::size_t>(k)] += weight * p[i] * p[j];
  }
  void add(const Quadric& o) {
    for (std::size_t k = 0; k < q.size(); ++k) q[k] += o.q[k];
  }
  double error(const glm::dvec3& v) const {
    const double p[4] = {v.x, v.y, v.z, 1.0};
    double e = 0;
    // Terms off the diagonal are stored once but occur twice in the full matrix, hence the factor
    // 2.
    for (int i = 0, k = 0; i < 4; ++i)
      for (int j = i; j < 4; ++j, ++k) e += (i == j ? 1.0 : 2.0) * q[static_cast<std::size_t>(k)] * p[i] * p[j];
    return e;
  }
};

struct Face {
  std::array<int, 3> v;
  std::array<std::uint8_t, 4> rgba;
  bool alive = true;
};

struct Corner {
  glm::dvec3 p;
  Quadric quadric;
  std::vector<int> faces;
  int stamp = 0;  // bumped whenever the corner moves or gains facets
  bool alive = true;
};

// A proposed merge of `drop` into `keep` at `to`. The stamps are those of both corners when the
// cost was worked out; if either has changed since, the entry is stale.
struct Collapse {
  double cost;
  int keep, drop, keep_stamp, drop_stamp;
  glm::dvec3 to;
  bool operator>(const Collapse& o) const { return cost > o.cost; }
};

// Not normalised: the length is twice the facet's area, and the direction follows the corner
// order.
glm::dvec3 face_normal(const std::vector<Corner>& c, const Face& f) {
  return glm::cross(c[static_cast<std::size_t>(f.v[1])].p - c[static_cast<std::size_t>(f.v[0])].p,
                    c[static_cast<std::size_t>(f.v[2])].p - c[static_cast<std::size_t>(f.v[0])].p);
}

}  // namespace

// The limit is a goal, not a guarantee: when each remaining merge would fold a facet, the result
// keeps more triangles than asked for.
MeshData mesh_simplified(const MeshData& mesh, std::size_t max_triangles) {
  if (mesh.triangle_count() <= max_triangles) return mesh;
  glm::vec3 mn, mx;
  mesh.bounds(mn, mx);
  const double size = std::max(static_cast<double>(glm::length(mx - mn)), 1e-6);
  // Corners closer than this are one (the builders repeat a corner for every facet).
  const double weld = size * 1e-5;
  std::vector<Corner> corners;
  std::vector<Face> faces;
  std::unordered_map<std::uint64_t, int> index;
  auto corner_of = [&](const glm::vec3& p) {
    // 21 bits a coordinate: the mesh is at most 1e5 welding distances across.
    auto bits = [&](float v) { return static_cast<std::uint64_t>(std::llround(v / weld) & 0x1fffff); };
    // Masking lets negative coordinates wrap. A field holds 2097152 steps and the mesh spans about
    // 100000, so distinct cells get distinct keys even after wrapping.
    const std::uint64_t key = bits(p.x) | bits(p.y) << 21 | bits(p.z) << 42;
    auto [it, added] = index.try_emplace(key, static_cast<int>(corners.size()));
    if (added) corners.push_back({glm::dvec3(p), {}, {}, 0, true});
    return it->second;
  };
  // Leftover vertices that do not make up a whole triangle are ignored.
  for (std::size_t t = 0; t + 2 < mesh.vertices.size(); t += 3) {
    Face f{{corner_of(mesh.vertices[t].position), corner_of(mesh.vertices[t + 1].position),
            corner_of(mesh.vertices[t + 2].position)},
           {mesh.vertices[t].rgba[0], mesh.vertices[t].rgba[1], mesh.vertices[t].rgba[2], mesh.vertices[t].rgba[3]}};
    // Welding has closed this facet up to a line or a point.
    if (f.v[0] == f.v[1] || f.v[1] == f.v[2] || f.v[0] == f.v[2]) continue;
    faces.push_back(f);
  }
  // Each corner pays for leaving its facets' planes (by their area) and, on an open edge, for
  // leaving the plane through that edge across the facet (heavily: that is the outline).
  std::unordered_map<std::uint64_t, int> edge_uses;
  // The smaller index goes in the high half, so neighbours that run along an edge in opposite
  // directions count the same one.
  auto edge_key = [](int a, int b) {
    return static_cast<std::uint64_t>(std::min(a, b)) << 32 | static_cast<std::uint32_t>(std::max(a, b));
  };
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const Face& f = faces[i];
    const glm::dvec3 n2 = face_normal(corners, f);
    const double area2 = glm::length(n2);
    if (area2 <= 0.0) continue;
    const glm::dvec3 n = n2 / area2;
    for (int k = 0; k < 3; ++k) {
      Corner& c = corners[static_cast<std::size_t>(f.v[static_cast<std::size_t>(k)])];
      c.quadric.add_plane(n, -glm::dot(n, c.p), area2 * 0.5);
      c.faces.push_back(static_cast<int>(i));
      const int a = f.v[static_cast<std::size_t>(k)], b = f.v[static_cast<std::size_t>((k + 1) % 3)];
      ++edge_uses[edge_key(a, b)];
    }
  }
  // A second pass, because an edge is known to be open only after all facets have been counted.
  for (const Face& f : faces) {
    const glm::dvec3 n2 = face_normal(corners, f);
    if (glm::length(n2) <= 0.0) continue;
    for (int k = 0; k < 3; ++k) {
      const int a = f.v[static_cast<std::size_t>(k)], b = f.v[static_cast<std::size_t>((k + 1) % 3)];
      if (edge_uses[edge_key(a, b)] != 1) continue;
      const glm::dvec3 pa = corners[static_cast<std::size_t>(a)].p, pb = corners[static_cast<std::size_t>(b)].p;
      // Lies in the facet's plane at right angles to the edge, so the plane added below holds the
      // edge but lets it slide along its own length.
      const glm::dvec3 side = glm::cross(pb - pa, n2);
      const double len = glm::length(side);
      if (len <= 0.0) continue;
      const glm::dvec3 n = side / len;
      // Grows with the squared length, as an area does: an open edge 2 long weighs 40.
      const double weight = 10.0 * glm::dot(pb - pa, pb - pa);
      corners[static_cast<std::size_t>(a)].quadric.add_plane(n, -glm::dot(n, pa), weight);
      corners[static_cast<std::size_t>(b)].quadric.add_plane(n, -glm::dot(n, pa), weight);
    }
  }

  // std::greater turns the queue round, so the cheapest merge is on top.
  std::priority_queue<Collapse, std::vector<Collapse>, std::greater<>> queue;
  auto consider = [&](int a, int b) {
    const Corner& ca = corners[static_cast<std::size_t>(a)];
    const Corner& cb = corners[static_cast<std::size_t>(b)];
    Quadric q = ca.quadric;
    q.add(cb.quadric);
    // Onto either end (the corners the outline is made of stay where they were) or between.
    Collapse best{q.error(ca.p), a, b, ca.stamp, cb.stamp, ca.p};
    // Strictly less, so on equal cost an existing corner wins over the midpoint, as on a flat
    // surface where all three cost nothing.
    if (const double e = q.error(cb.p); e < best.cost) best = {e, b, a, cb.stamp, ca.stamp, cb.p};
    const glm::dvec3 mid = (ca.p + cb.p) * 0.5;
    if (const double e = q.error(mid); e < best.cost) best = {e, a, b, ca.stamp, cb.stamp, mid};
    queue.push(best);
  };
  auto consider_around = [&](int a) {
    for (int fi : corners[static_cast<std::size_t>(a)].faces) {
      const Face& f = faces[static_cast<std::size_t>(fi)];
      if (!f.alive) continue;
      for (int o : f.v)
        if (o != a) consider(a, o);
    }
  };
  for (const auto& [edge, uses] : edge_uses)
    consider(static_cast<int>(edge >> 32), static_cast<int>(edge & 0xffffffffu));

  std::size_t alive = faces.size();
  while (alive > max_triangles && !queue.empty()) {
    const Collapse c = queue.top();
    queue.pop();
    Corner& keep = corners[static_cast<std::size_t>(c.keep)];
    Corner& drop = corners[static_cast<std::size_t>(c.drop)];
    // Outdated entries are not searched for in the queue; they are dropped here when they surface.
    if (!keep.alive || !drop.alive || keep.stamp != c.keep_stamp || drop.stamp != c.drop_stamp) continue;
    // No facet that stays may turn over or shrink to nothing.
    bool folds = false;
    for (const Corner* moved : {&keep, &drop})
      for (int fi : moved->faces) {
        const Face& f = faces[static_cast<std::size_t>(fi)];
        if (!f.alive) continue;
        const bool has_keep = std::find(f.v.begin(), f.v.end(), c.keep) != f.v.end();
        const bool has_drop = std::find(f.v.begin(), f.v.end(), c.drop) != f.v.end();
        if (has_keep && has_drop) continue;  // this facet goes
        const glm::dvec3 before = face_normal(corners, f);
        // Tries the move on a copy of the facet, with the kept corner shifted just long enough to
        // measure it; `before` has to be taken first.
        Face moved_face = f;
        for (int& v : moved_face.v)
          if (v == c.drop) v = c.keep;
        const glm::dvec3 old_keep = keep.p;
        keep.p = c.to;
        const glm::dvec3 after = face_normal(corners, moved_face);
        keep.p = old_keep;
        const double lb = glm::length(before), la = glm::length(after);
        // Rejects a facet left with a thousandth of its area or less, or turned by more than about
        // 72 degrees (cosine 0.3).
        if (la <= lb * 1e-3 || glm::dot(before, after) < 0.3 * lb * la) folds = true;
      }
    if (folds) continue;
    keep.p = c.to;
    // The sum keeps the planes of both corners, so later merges are still measured against the
    // original surface and error cannot build up unnoticed.
    keep.quadric.add(drop.quadric);
    drop.alive = false;
    for (int fi : drop.faces) {
      Face& f = faces[static_cast<std::size_t>(fi)];
      if (!f.alive) continue;
      // A facet holding both corners collapses to a line. An edge inside the surface usually takes
      // two facets with it, an open edge one.
      if (std::find(f.v.begin(), f.v.end(), c.keep) != f.v.end()) {
        f.alive = false;
        --alive;
        continue;
      }
      for (int& v : f.v)
        if (v == c.drop) v = c.keep;
      keep.faces.push_back(fi);
    }
    // Only the collapses that take in the kept corner change cost (the others' quadrics stay;
    // whether they would fold is checked when they come up).
    ++keep.stamp;
    auto& kept = keep.faces;
    kept.erase(std::remove_if(kept.begin(), kept.end(), [&](int fi) { return !faces[static_cast<std::size_t>(fi)].alive; }),
               kept.end());
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    // The new stamp has made the kept corner's queued merges stale, so they are priced again from
    // its new place and quadric.
    consider_around(c.keep);
  }

  MeshData out;
  out.vertices.reserve(alive * 3);
  for (const Face& f : faces) {
    if (!f.alive) continue;
    // The corners have moved, so the normals are worked out afresh instead of being copied from
    // the input.
    const glm::dvec3 n = face_normal(corners, f);
    const double len = glm::length(n);
    if (len <= 0.0) continue;
    const glm::vec3 normal(n / len);
    for (int v : f.v)
      out.vertices.push_back({glm::vec3(corners[static_cast<std::size_t>(v)].p), normal, {f.rgba[0], f.rgba[1], f.rgba[2], f.rgba[3]}});
  }
  return out;
}

}  // namespace sky
