#pragma once
// Off-screen pictures: the frame's own targets and a pool of temporary ones that passes borrow
// and hand back within a frame (the full-screen effect's downsampling chain). A temporary target
// handed back stays valid until the next frame starts.
#include <memory>
#include <vector>

#include <epoxy/gl.h>

namespace sky {

struct GlRenderTarget {
  GLuint fbo = 0;
  GLuint colour = 0;  // texture, or renderbuffer when multisampled
  GLuint depth = 0;   // renderbuffer, 0 for none
  int width = 0, height = 0, samples = 1;

  GlRenderTarget() = default;
  // RGBA8 colour; samples > 1 makes a multisampled target (renderbuffers, resolve by blit).
  GlRenderTarget(int w, int h, bool with_depth, int samples);
  ~GlRenderTarget();
  GlRenderTarget(const GlRenderTarget&) = delete;
  GlRenderTarget& operator=(const GlRenderTarget&) = delete;
  bool valid() const { return fbo != 0; }
};

class RenderTargetPool {
 public:
  // A target of this size without depth, free for this pass.
  GlRenderTarget* get_temporary(int width, int height);
  void release(GlRenderTarget* target);
  // Frees targets nobody has borrowed for a few frames.
  void begin_frame();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::unique_ptr<GlRenderTarget> target;
    bool in_use = false;
    int idle_frames = 0;
  };
  std::vector<Entry> entries_;
};

// Makes `target` the drawing destination with its full size as the viewport (null: the window).
void bind_target(const GlRenderTarget* target, int window_w, int window_h);

}  // namespace sky
