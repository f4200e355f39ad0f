#include "engine/core/frame_driver.hpp"

#include "engine/audio/audio_sync.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/store/preference_store.hpp"
#include "engine/input/input_device.hpp"
#include "engine/platform/local_device_info.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/render/render_collector.hpp"

namespace sky {

FrameDriver::FrameDriver(World& world)
    : own_renderer_(std::make_unique<NullRenderer>()),
      own_audio_(std::make_unique<NullAudioDevice>()),
      world_(world),
      renderer_(*own_renderer_),
      audio_(*own_audio_),
      audio_sync_(std::make_unique<AudioSync>(audio_)) {}

FrameDriver::FrameDriver(World& world, Renderer& renderer, AudioDevice& audio)
    : world_(world), renderer_(renderer), audio_(audio), audio_sync_(std::make_unique<AudioSync>(audio_)) {}

FrameDriver::~FrameDriver() = default;

// The frame, in order (every behaviour relies on it; keep it true):
//  1. poll input (devices, or a script between frames) and sample the clocks once; behaviours
//     that became active hear on_start;
//  2. physics steps of 0.02 s taken from an accumulator of scaled time (none while the time
//     scale is 0): per step every on_fixed_update, then the physics world steps, then contact
//     and trigger callbacks;
//  3. on_update of every behaviour;
//  4. timed routines whose wait is over resume, then calls scheduled by name fire;
//  5. on_late_update;
//  6. render: the collector describes the frame (camera, meshes, particles, UI), the game's
//     post-effect contributors add the full-screen effect, the renderer draws it (the null
//     renderer of the headless mode draws nothing);
//  7. audio: the device follows the world's sources and listener, before the destroys, so a
//     sound started on an object destroyed this frame (a round that hits at once) is heard;
//  8. end of frame: destroys that are due, finished scene loads activate, the store persists;
//     then the frame drawn in 6 is shown (its drawing finishes while 7 and 8 run);
//  9. window runs: wait for the frame's turn (the display's rate when the swap does not wait).
// Objects created during a phase come alive when it ends and get their first update next frame.
void FrameDriver::run_frame(double real_dt) {
  if (input_) input_->poll(static_cast<float>(real_dt));
  world_.update_frame(real_dt);
  follow_quality_setting();
  draw();
  audio_sync_->update(world_, static_cast<float>(real_dt));
  world_.end_frame();
  renderer_.present();
  pace();
}

void FrameDriver::set_quality_choice(GraphicsQualityChoice choice, std::string store_key) {
  quality_.emplace(std::move(choice));
  quality_key_ = std::move(store_key);
  follow_quality_setting();
}

void FrameDriver::follow_quality_setting() {
  if (!quality_) return;
  const GraphicsQuality q = quality_->current(world_.store().get_string(quality_key_, ""));
  world_.set_graphics_quality_in_force(q);
  if (q == renderer_.quality()) return;
  renderer_.set_quality(q);
  Log::info(std::string("graphics quality ") + graphics_quality_name(q));
}

void FrameDriver::set_pacing(const FramePacer::Inputs& pacing) {
  pacing_ = pacing;
  pacer_.set_interval(FramePacer::frame_interval(pacing));
}

void FrameDriver::pace() {
  if (!pacing_) return;
  pacing_->game_cap = Application::target_frame_rate;
  pacer_.set_interval(FramePacer::frame_interval(*pacing_));
  pacer_.wait();
}

void FrameDriver::draw() {
  const int width = renderer_.width(), height = renderer_.height();
  if (screen_) screen_->set_screen_size(width, height);
  RenderCollector::collect(world_, width, height, list_);
  if (post_effects_) world_.post_effect_contributors().run(world_, width, height, list_.post_effect);
  if (overlay_) overlay_(list_);
  renderer_.render(list_);
}

}  // namespace sky
