#pragma once
// Two triangles a cell over a grid of points numbered row by row, `across` cells wide and `down`
// cells deep, taking every `step`-th point (the cells step points wide): for the screen grid of
// the flat sky and the water's grid at each coarseness.
#include <vector>

#include <epoxy/gl.h>

namespace sky {

inline std::vector<GLuint> grid_indices(GLuint across, GLuint down, GLuint step = 1) {
  std::vector<GLuint> out;
  const GLuint row = across + 1;
  for (GLuint j = 0; j + step <= down; j += step)
    for (GLuint i = 0; i + step <= across; i += step) {
      const GLuint a = j * row + i, b = a + step, c = a + step * row, d = c + step;
      out.insert(out.end(), {a, b, d, a, d, c});
    }
  return out;
}

}  // namespace sky
