#pragma once
// The matrices the renderer uses for a camera, and the mappings between world, screen and canvas
// that UI indicators and picking need to agree with what is drawn.
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/render_list.hpp"

namespace sky {

// World to view space: the camera at the origin looking along +Z, X right, Y up.
glm::mat4 view_matrix(const CameraView& cam);
// View to clip space (OpenGL depth range) for a viewport of the given width / height.
glm::mat4 projection_matrix(const CameraView& cam, float aspect);

// The canvas for a window of w x h pixels, scaled as a phone canvas scales to its screen: the
// reference 1280 x 720 matched half by width and half by height (geometric mean), so a wider
// window gets a wider canvas and the UI keeps its proportions.
glm::vec2 canvas_size_for_screen(int width_px, int height_px, glm::vec2 reference = kCanvasReference);

// Where a world point lands on the canvas; nullopt when it is behind the camera.
std::optional<glm::vec2> world_to_canvas(const CameraView& cam, glm::vec2 canvas_size, glm::vec3 world);

}  // namespace sky
