#pragma once
// A small kit for drawing UI pictures as signed distances: shapes in picture space ([-1, 1] on
// both axes, y up, negative inside), ways to join them, and the painter that turns a shape into
// the RGBA square SpriteRegistry wants (white, a darker tone for detail, transparent ground).
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include <glm/vec2.hpp>

namespace sky::sprite_shapes {

using glm::vec2;

float circle(vec2 p, vec2 c, float r);
// A box of half size `h`, corners rounded by `r`.
float box(vec2 p, vec2 c, vec2 h, float r = 0.0f);
// A stroke of half width `r` from a to b.
float segment(vec2 p, vec2 a, vec2 b, float r);
// Any simple polygon (exact distance, sign by crossing count).
float polygon(vec2 p, std::initializer_list<vec2> pts);
float unite(float a, float b);
// `a` with `b` taken out.
float cut(float a, float b);
// A circle outline of half width `w`.
float ring(vec2 p, vec2 c, float r, float w);
// Part of a ring between two angles (radians, counter-clockwise from +x).
float arc(vec2 p, float r, float w, float a0, float a1);
// A five-pointed star, point up.
float star(vec2 p, float r_out, float r_in);

// The shape (d) and an optional darker detail region (detail < 0 inside).
struct Shape {
  float d;
  float detail = 1.0f;
  float soft = 0.0f;  // 1: alpha from a radial falloff instead of an edge
};

// Draws `shape` into a size x size square with a margin of size / 32 on each side: size * size * 4
// bytes, row 0 at the top.
std::vector<std::uint8_t> paint(const std::function<Shape(vec2)>& shape, int size);

}  // namespace sky::sprite_shapes
