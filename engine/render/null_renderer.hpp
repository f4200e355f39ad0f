#pragma once
// The renderer of the headless mode: draws nothing and only counts frames. What the world would
// have drawn is the frame driver's frame description, which it keeps without a copy.
#include <cstdint>

#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"

namespace sky {

class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(int width = 1280, int height = 720) : width_(width), height_(height) {}

  void render(const RenderList&) override { ++frames_; }
  bool screenshot(const std::filesystem::path& png_path) override {
    Log::once("null_renderer.screenshot", "screenshot skipped: nothing is drawn when running headless (" +
                                              png_path.string() + ")");
    return false;
  }
  int width() const override { return width_; }
  int height() const override { return height_; }

  std::uint64_t frames() const { return frames_; }

 private:
  int width_, height_;
  std::uint64_t frames_ = 0;
};

}  // namespace sky
