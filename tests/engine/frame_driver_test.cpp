/*
 * Runs FrameDriver over a small scene and checks what one frame does and in which order. Spies for
 * input, renderer and audio write into the same log as the Spy components in the world, so the
 * order of the log is the order of the frame. SetUp builds the scene, gets its first frames over
 * without a driver and empties the log; each test then puts its own driver on that world. Beyond
 * the order, the tests cover post effects, the null devices and the stored quality setting.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/core/frame_driver.hpp"
#include "engine/input/input_device.hpp"
#include "engine/platform/local_device_info.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/store/preference_store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_rect.hpp"
#include "tests/support/spy_log.hpp"

namespace sky::testing {
namespace {

// Each part of the frame writes its moment into the same log.
struct SpyInput final : InputDevice {
  SpyLog& log;
  explicit SpyInput(SpyLog& l) : log(l) {}
  void poll(float) override { log.add("input", "poll"); }
};

// The size fields can be changed between frames, which is how a test resizes the picture under a
// running driver.
struct SpyRenderer final : Renderer {
  SpyLog& log;
  int w = 800, h = 600;
  // Counted inside render, so it tells what was there to draw at that moment, before the end of
  // the frame carries out its destroys.
  size_t ui_items_seen = 0;
  explicit SpyRenderer(SpyLog& l) : log(l) {}
  void render(const RenderList& list) override {
    log.add("renderer", "render");
    ui_items_seen = list.ui.size();
  }
  void present() override { log.add("renderer", "present"); }
  bool screenshot(const std::filesystem::path&) override { return false; }
  int width() const override { return w; }
  int height() const override { return h; }
};

// Logs only play and update, so other calls the frame makes on the device do not disturb the
// expected order. A voice counts as playing from the start and never ends by itself.
struct SpyAudio final : AudioDevice {
  SpyLog& log;
  explicit SpyAudio(SpyLog& l) : log(l) {}
  VoiceId play(ClipHandle, const VoiceParams&) override {
    log.add("audio", "play");
    return 1;
  }
  void stop(VoiceId) override {}
  void stop_all() override {}
  bool is_playing(VoiceId) const override { return true; }
  void set_volume(VoiceId, float) override {}
  void set_pitch(VoiceId, float) override {}
  void set_position(VoiceId, std::optional<glm::vec3>) override {}
  void set_listener(glm::vec3, glm::quat) override {}
  void set_listener_paused(bool) override {}
  bool listener_paused() const override { return false; }
  void set_global_volume(float) override {}
  float global_volume() const override { return 1; }
  void update(float) override { log.add("audio", "update"); }
  bool audible() const override { return false; }
};

// A canvas with one label, and a spy with a sound of its own.
class FrameDriverTest : public ::testing::Test {
 protected:
  // Declared before the world because members are destroyed in reverse order: the spies in the
  // world write to this log, so it has to outlive them.
  SpyLog log;
  World w;
  Spy* spy = nullptr;

  void SetUp() override {
    w.scenes().register_scene("s", [this](World& world) {
      auto& canvas = world.create_object("Canvas");
      canvas.add<Canvas>();
      auto& label = world.create_object("Label", &canvas);
      label.add<UiRect>().stretch = true;
      label.add<Text>().text = "READY";
      // Without the second argument this spy logs no updates: the expected order holds
      // Label.disable and Label.destroy but no Label.update.
      label.add<Spy>(log);
      auto& o = world.create_object("Spy");
      spy = &o.add<Spy>(log, true);
      // No clip of this name is set up here, yet a play still reaches the device, which the order
      // test relies on.
      o.add<AudioSource>("no_such_clip");
    });
    w.scenes().load("s");
    // These frames run the world alone, so the entries of loading and starting up are all in the
    // log before take() empties it.
    w.run_frame(1.0 / 60);
    w.run_frame(1.0 / 60);
    log.take();
  }
};

TEST_F(FrameDriverTest, RunsInputWorldPictureAudioAndEndOfFrameInThatOrder) {
  SpyRenderer renderer(log);
  SpyAudio audio(log);
  SpyInput input(log);
  FrameDriver driver(w, renderer, audio);
  driver.set_input(&input);
  spy->on_update_hook = [this](Spy& s) {
    // Only asks for the sound: the log shows audio.play after renderer.render, so the device hears
    // of it in the audio step and not during this update.
    s.game_object().get<AudioSource>()->play();
    w.destroy(w.find("Label"));
  };
  driver.run_frame(1.0 / 60);
  // The label destroyed this frame is still drawn and still heard: the sound starts before the
  // frame's end carries out the destroy. The picture is shown last, so it is drawn meanwhile.
  const std::vector<std::string> expected{"input.poll",    "Spy.update",    "Spy.late",        "renderer.render",
                                          "audio.play",    "audio.update",  "Label.disable",   "Label.destroy",
                                          "renderer.present"};
  EXPECT_EQ(log.take(), expected);
  EXPECT_EQ(renderer.ui_items_seen, 1u);
}

TEST_F(FrameDriverTest, PostEffectContributorsFillTheFrameAtThePictureSizeUnlessSwitchedOff) {
  SpyRenderer renderer(log);
  SpyAudio audio(log);
  LocalDeviceInfo device;
  FrameDriver driver(w, renderer, audio);
  driver.report_screen_size_to(&device);
  // Starts at zero so that a contributor that is never called fails the size check.
  glm::ivec2 asked{0};
  w.post_effect_contributors().add("fx", [&](World&, int width, int height, PostEffectFrame& out) {
    asked = {width, height};
    out.enabled = true;
    out.keywords.push_back("FIRST");
  });
  w.post_effect_contributors().add("fx", [&](World&, int width, int height, PostEffectFrame& out) {
    asked = {width, height};
    out.enabled = true;
    out.keywords.push_back("BLOOM");
  });
  driver.run_frame(1.0 / 60);
  EXPECT_EQ(asked, glm::ivec2(800, 600));
  EXPECT_EQ(driver.frame().post_effect.keywords, std::vector<std::string>{"BLOOM"})
      << "a contributor registered again under its name replaces the first";
  EXPECT_EQ(device.screen_size(), (ScreenSize{800, 600}));

  driver.set_post_effects(false);
  // The width changes while effects are off. That the asked size stays 800x600 shows the
  // contributor was not called, while the device still learns of 640x600.
  renderer.w = 640;
  driver.run_frame(1.0 / 60);
  EXPECT_FALSE(driver.frame().post_effect.enabled) << "an effect from an earlier frame does not linger";
  EXPECT_TRUE(driver.frame().post_effect.keywords.empty());
  EXPECT_EQ(asked, glm::ivec2(800, 600));
  EXPECT_EQ(device.screen_size(), (ScreenSize{640, 600}));
}

TEST_F(FrameDriverTest, HeadlessDriverCollectsTheFrameAndSyncsAudioOnNullDevices) {
  FrameDriver driver(w);
  // A static shared by all tests, so it is put back right after the frame, before an ASSERT can
  // leave the test early. The device keeps the paused state it was given during the frame.
  AudioListener::pause = true;
  driver.run_frame(1.0 / 60);
  AudioListener::pause = false;
  EXPECT_EQ(driver.renderer().width(), 1280);
  ASSERT_EQ(driver.frame().ui.size(), 1u);
  EXPECT_EQ(driver.frame().ui[0].text, "READY");
  EXPECT_FALSE(driver.frame().camera) << "no camera in this scene";
  EXPECT_TRUE(driver.audio().listener_paused()) << "the null device follows the listener";
}

TEST_F(FrameDriverTest, RendererFollowsTheStoredQualitySettingFromTheNextFrame) {
  SpyRenderer renderer(log);
  SpyAudio audio(log);
  FrameDriver driver(w, renderer, audio);
  // No command-line level, Low as the machine's default, and the store key the driver reads again
  // for each frame.
  driver.set_quality_choice(GraphicsQualityChoice(std::nullopt, GraphicsQuality::Low, ""), "graphicsQuality");
  driver.run_frame(1.0 / 60);
  EXPECT_EQ(renderer.quality(), GraphicsQuality::Low) << "nothing stored: the machine's default";
  w.store().set_string("graphicsQuality", "high");
  driver.run_frame(1.0 / 60);
  EXPECT_EQ(renderer.quality(), GraphicsQuality::High);
  EXPECT_EQ(driver.pacer().interval(), 0.0) << "without pacing a frame follows the last at once";
}

}  // namespace
}  // namespace sky::testing
