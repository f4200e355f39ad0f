#pragma once
// The renderer of the headless mode: draws nothing, keeps the last list so tests can look at what
// the world would have drawn.
#include <cstdint>

#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"

namespace sky {

class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(int width = 1280, int height = 720) : width_(width), height_(height) {}

  void render(const RenderList& list) override {
    last_ = list;
    ++frames_;
  }
  bool screenshot(const std::filesystem::path& png_path) override {
    Log::once("null_renderer.screenshot", "screenshot skipped: nothing is drawn when running headless (" +
                                              png_path.string() + ")");
    return false;
  }
  int width() const override { return width_; }
  int height() const override { return height_; }

  const RenderList& last_list() const { return last_; }
  std::uint64_t frames() const { return frames_; }

 private:
  int width_, height_;
  RenderList last_;
  std::uint64_t frames_ = 0;
};

}  // namespace sky
