// Rebinding through the desktop input: a captured press never reaches the game, the new key
// flies at once and the old one no longer does, a key held across the change is let go, and
// what was applied is what the next start reads back, beside fields this game does not know.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "backends/sdl_gl/sdl_desktop_input.hpp"
#include "engine/core/text_file.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_names.hpp"
#include "tests/platform/temp_dir.hpp"

namespace sky {
namespace {

SDL_Event key(SDL_Keycode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = code;
  return e;
}

SDL_Event pad(SDL_GameControllerButton b, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = static_cast<Uint8>(b);
  return e;
}

struct Desk {
  World world;
  test::TempDir dir;
  std::filesystem::path file = dir.path() / "input.json";
  std::unique_ptr<SdlDesktopInput> input;
  explicit Desk(const std::string& old_file) {
    std::ofstream(file) << old_file;
    input = std::make_unique<SdlDesktopInput>(world, InputSettings::load_or_create(file), file);
  }
  void send(const SDL_Event& e) { input->handle_event(e, {1280, 720}, {1280, 720}); }
  bool gun() { return world.input().get_button(input_names::kFire4); }
  bool dodge() { return world.input().get_button(input_names::kRoll); }
};

// A file from before gamepad buttons could be rebound, with a field a newer game added.
constexpr const char* kOldFile = R"({"invert_pitch": false, "dead_zone": 0.2, "keys": {"fire_gun": ["Space"]}, "later_field": 7})";

TEST(DesktopRebind, CapturedPressGoesToTheRebindAndTheNewKeyFliesAtOnce) {
  Desk d(kOldFile);
  d.input->begin_capture();
  d.send(key(SDLK_k, true));
  EXPECT_FALSE(d.gun());
  const auto got = d.input->take_captured();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->device, ControlDevice::Keyboard);
  EXPECT_EQ(got->name, "K");
  d.send(key(SDLK_k, false));  // the release of a captured press does nothing either

  d.send(key(SDLK_SPACE, true));  // held while the bindings change...
  ASSERT_TRUE(d.gun());
  ControlBindings b = d.input->current();
  b.rebind(ControlDevice::Keyboard, "fire_gun", "K");
  ASSERT_TRUE(d.input->apply(b));
  EXPECT_FALSE(d.gun()) << "...is let go: its release would now mean nothing";
  d.send(key(SDLK_SPACE, false));
  d.send(key(SDLK_SPACE, true));
  EXPECT_FALSE(d.gun()) << "Space no longer fires";
  d.send(key(SDLK_SPACE, false));
  d.send(key(SDLK_k, true));
  EXPECT_TRUE(d.gun());
}

TEST(DesktopRebind, KeyAndGamepadHoldingOneActionReleaseItOnlyWhenBothAreUp) {
  Desk d(kOldFile);
  d.send(key(SDLK_e, true));
  d.send(pad(SDL_CONTROLLER_BUTTON_B, true));
  d.send(key(SDLK_e, false));
  EXPECT_TRUE(d.dodge()) << "B still holds it";
  d.send(pad(SDL_CONTROLLER_BUTTON_B, false));
  EXPECT_FALSE(d.dodge());
}

TEST(DesktopRebind, AppliedControlsAreWhatTheNextStartReadsAndUnknownFieldsStay) {
  Desk d(kOldFile);
  EXPECT_EQ(d.input->current().pad, ControlBindings::standard().pad) << "a file without pad keeps the standard buttons";
  ControlBindings b = d.input->current();
  b.rebind(ControlDevice::Gamepad, "dodge", "x");
  b.invert_pitch = true;
  b.dead_zone = 0.35f;
  ASSERT_TRUE(d.input->apply(b));

  const InputSettings next = InputSettings::load_or_create(d.file);
  EXPECT_EQ(next.bindings(), b);
  EXPECT_EQ(next.pad.at("dodge"), std::vector<std::string>{"x"});
  const std::vector<std::string> camera{"b", "y"};
  EXPECT_EQ(next.pad.at("camera"), camera) << "X was the camera's: it took B";
  const std::string text = *read_text_file(d.file);
  EXPECT_NE(text.find("\"later_field\": 7"), std::string::npos) << text;
  EXPECT_FALSE(std::filesystem::exists(d.file.string() + ".tmp"));
}

TEST(DesktopRebind, AFileThatCannotBeWrittenIsReportedAndTheControlsStillApply) {
  Desk d(kOldFile);
  std::filesystem::remove(d.file);
  std::filesystem::create_directory(d.file);  // a folder where the file should be
  ControlBindings b = d.input->current();
  b.rebind(ControlDevice::Keyboard, "fire_gun", "K");
  EXPECT_FALSE(d.input->apply(b));
  d.send(key(SDLK_k, true));
  EXPECT_TRUE(d.gun());
}

}  // namespace
}  // namespace sky
