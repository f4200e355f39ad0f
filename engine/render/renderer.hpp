#pragma once
// What the frame loop draws through. A backend renders a RenderList to its window; the null
// renderer is the headless mode (it only counts frames and keeps the last list for tests).
#include <cstdint>
#include <filesystem>

#include "engine/render/graphics_quality.hpp"
#include "engine/render/render_list.hpp"

namespace sky {

struct RenderStats {
  int draw_calls = 0;
  int triangles = 0;
  int meshes = 0;  // MeshDraws drawn (after culling)
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws one whole frame; present() shows it. Between the two the caller may do other work
  // while the drawing finishes (a GPU, or a software rasteriser's threads).
  virtual void render(const RenderList& list) = 0;
  // Shows the frame last drawn by render(), once; nothing when there is none to show.
  virtual void present() {}
  // Writes the frame most recently shown to a PNG file. False (and a log line) when there is no
  // frame yet, no picture to read (headless) or the file cannot be written.
  virtual bool screenshot(const std::filesystem::path& png_path) = 0;
  // The size of the picture in pixels, for the canvas and the camera aspect.
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual RenderStats last_frame_stats() const { return {}; }
  // What the next frames may cost; takes effect from the next frame on.
  virtual void set_quality(GraphicsQuality q) { quality_ = q; }
  GraphicsQuality quality() const { return quality_; }

 protected:
  GraphicsQuality quality_ = GraphicsQuality::High;
};

}  // namespace sky
