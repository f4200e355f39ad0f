#pragma once
// Builds low-poly meshes from convex parts (boxes, lofted sections, frusta, ellipsoids, extruded
// plates). Each part's faces are turned to point away from the part's own centre, so parts can be
// given in any winding and mirrored freely; the result is flat-shaded with outward normals.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/mesh_data.hpp"

namespace sky {

// A cross-section of a lofted body: an ellipse (or a rectangle with sides = 4) centred at
// (x, y) in the plane at depth z.
struct Section {
  float z;
  float y;
  float half_width;
  float half_height;
  float x = 0.0f;
};

class MeshBuilder {
 public:
  // Colour for the parts that follow; emission 0..1 (1: unlit, full colour).
  void colour(glm::vec3 rgb, float emission = 0.0f);
  // Parts that follow are placed by `m` (nested pushes multiply).
  void push(const glm::mat4& m);
  void pop();

  void box(glm::vec3 center, glm::vec3 half);
  // A box whose top face is offset and scaled (wedges, sloped roofs, tapered turrets).
  void tapered_box(glm::vec3 center, glm::vec3 half_bottom, glm::vec2 half_top_xz, glm::vec3 top_offset = {0, 0, 0});
  // Consecutive sections joined into one closed body along Z; each pair is one convex part.
  // `sides` vertices around (4 gives a box-like body, 6-8 a rounded one).
  void loft(const std::vector<Section>& sections, int sides, float roll_degrees = 0.0f);
  // A cone or cylinder between two points; r1 = 0 makes a cone.
  void frustum(glm::vec3 a, glm::vec3 b, float r0, float r1, int sides);
  void ellipsoid(glm::vec3 center, glm::vec3 radii, int rings, int segments);
  // A convex outline (in order, any winding), extruded by `thickness` along `dir` (unit),
  // centred on the outline's plane: wings, fins, blades, ramps.
  void plate(const std::vector<glm::vec3>& outline, glm::vec3 dir, float thickness);
  // A closed ring (torus of `sides` by `segments`) in the XY plane around `center`.
  void torus(glm::vec3 center, float radius, float tube, int segments, int sides);

  MeshData take();

 private:
  struct Tri {
    glm::vec3 a, b, c;
  };
  // Adds the triangles of one convex part, turning each to face away from the part's centre.
  void add_convex(const std::vector<Tri>& tris);
  // Adds triangles whose winding is already outward (for non-convex shapes such as the torus).
  void add_oriented(const std::vector<Tri>& tris);
  void emit(glm::vec3 a, glm::vec3 b, glm::vec3 c);

  MeshData data_;
  std::vector<glm::mat4> stack_{glm::mat4(1.0f)};
  std::uint8_t rgba_[4] = {200, 200, 200, 0};
};

}  // namespace sky
