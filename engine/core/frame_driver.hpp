#pragma once
// One frame of the game, the same wherever it runs: the window, the headless mode (a null
// renderer and a null audio device; scenario scripts) and the benchmarks all step the world,
// describe, draw and sound the frame through here.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/frame_pacer.hpp"
#include "engine/render/graphics_quality.hpp"

#include "engine/render/render_list.hpp"

namespace sky {

class World;
class Renderer;
class AudioDevice;
class AudioSync;
class InputDevice;
class LocalDeviceInfo;

class FrameDriver {
 public:
  // Headless: draws on a null renderer of the reference size, plays on a null audio device.
  explicit FrameDriver(World& world);
  // Draws through `renderer` and plays through `audio`; both outlive the driver.
  FrameDriver(World& world, Renderer& renderer, AudioDevice& audio);
  ~FrameDriver();
  FrameDriver(const FrameDriver&) = delete;
  FrameDriver& operator=(const FrameDriver&) = delete;

  // One whole frame of `real_dt` seconds of wall-clock time.
  void run_frame(double real_dt);

  // Polled at the start of each frame (none: the input layer is set directly, as scripts do).
  void set_input(InputDevice* input) { input_ = input; }
  // Off: the frame carries no full-screen effect (the game's effects are not asked).
  void set_post_effects(bool on) { post_effects_ = on; }
  // Kept at the renderer's picture size each frame (the game reads the screen size from it).
  void report_screen_size_to(LocalDeviceInfo* device) { screen_ = device; }
  // Adds to the frame after the world's own UI, just before it is drawn (the fps counter).
  void set_overlay(std::function<void(RenderList&)> overlay) { overlay_ = std::move(overlay); }

  // Before each frame is drawn the renderer follows `choice`, read against the store's text
  // setting `store_key`, so a level picked in the settings shows from the next frame on.
  void set_quality_choice(GraphicsQualityChoice choice, std::string store_key);
  // Window runs: wait at the end of each frame as `pacing` says (the game's own target frame
  // rate is read again every frame). Without it frames follow each other at once.
  void set_pacing(const FramePacer::Inputs& pacing);
  const FramePacer& pacer() const { return pacer_; }

  World& world() { return world_; }
  Renderer& renderer() { return renderer_; }
  AudioDevice& audio() { return audio_; }
  // The frame description last handed to the renderer.
  const RenderList& frame() const { return list_; }

 private:
  void draw();
  void follow_quality_setting();
  void pace();

  std::unique_ptr<Renderer> own_renderer_;
  std::unique_ptr<AudioDevice> own_audio_;
  World& world_;
  Renderer& renderer_;
  AudioDevice& audio_;
  std::unique_ptr<AudioSync> audio_sync_;
  InputDevice* input_ = nullptr;
  LocalDeviceInfo* screen_ = nullptr;
  bool post_effects_ = true;
  std::function<void(RenderList&)> overlay_;
  RenderList list_;
  std::optional<GraphicsQualityChoice> quality_;
  std::string quality_key_;
  std::optional<FramePacer::Inputs> pacing_;
  FramePacer pacer_;
};

}  // namespace sky
