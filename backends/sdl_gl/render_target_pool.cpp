/*
 * Creates off-screen framebuffers and recycles colour-only ones by exact size. A pass borrows a
 * target with get_temporary(), draws into it after bind_target() and gives it back with release();
 * begin_frame() ages the idle ones and deletes them. The pool owns its targets, so borrowers hold
 * plain pointers they must not delete. Creating, binding and destroying a target issue GL calls,
 * so a context must be current for each.
 */
#include "backends/sdl_gl/render_target_pool.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace sky {

// Sizes and sample counts below 1 are raised to 1, so a request for 0x0 makes a 1x1 target. Leaves
// framebuffer 0 bound, whatever was bound before.
GlRenderTarget::GlRenderTarget(int w, int h, bool with_depth, int s)
    : width(std::max(w, 1)), height(std::max(h, 1)), samples(std::max(s, 1)) {
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  if (samples > 1) {
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  } else {
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
  }
  if (with_depth) {
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    // Depth needs the same sample count as the colour, or the framebuffer is incomplete.
    if (samples > 1)
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    else
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::error("render target " + std::to_string(width) + "x" + std::to_string(height) + " (" +
               std::to_string(samples) + " samples) is not usable");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    // valid() tests for this 0; colour and depth stay allocated until the destructor.
    fbo = 0;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlRenderTarget::~GlRenderTarget() {
  if (fbo) glDeleteFramebuffers(1, &fbo);
  // The same test as in the constructor tells a renderbuffer from a texture, so samples must not
  // change in between.
  if (samples > 1) {
    if (colour) glDeleteRenderbuffers(1, &colour);
  } else if (colour) {
    glDeleteTextures(1, &colour);
  }
  if (depth) glDeleteRenderbuffers(1, &depth);
}

GlRenderTarget* RenderTargetPool::get_temporary(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  for (Entry& e : entries_)
    if (!e.in_use && e.target->width == width && e.target->height == height) {
      e.in_use = true;
      e.idle_frames = 0;
      return e.target.get();
    }
  // The unique_ptr keeps pointers already lent out stable when the vector grows.
  entries_.push_back({std::make_unique<GlRenderTarget>(width, height, false, 1), true, 0});
  return entries_.back().target.get();
}

void RenderTargetPool::release(GlRenderTarget* target) {
  for (Entry& e : entries_)
    if (e.target.get() == target) e.in_use = false;
}

void RenderTargetPool::begin_frame() {
  for (Entry& e : entries_)
    if (!e.in_use) ++e.idle_frames;
  // The idle count restarts only on borrowing: a target given back survives three calls and goes
  // at the fourth.
  std::erase_if(entries_, [](const Entry& e) { return !e.in_use && e.idle_frames > 3; });
}

void bind_target(const GlRenderTarget* target, int window_w, int window_h) {
  glBindFramebuffer(GL_FRAMEBUFFER, target ? target->fbo : 0);
  glViewport(0, 0, target ? target->width : window_w, target ? target->height : window_h);
}

}  // namespace sky
