// The settings' CONTROLS and DISPLAY panels, pressed as a player would: a rebind by the next
// press, a conflict swapped and said so, Esc cancelling, reset; each display change acting at
// once and kept in the store.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/front_end/controls_settings_panel.hpp"
#include "game/front_end/display_settings_panel.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "tests/front_end/menu_world.hpp"

namespace sky::test {
namespace {

// Opens the menu with the settings already up and works the panels by object name. click and
// press_key each run a frame after their input, so labels and panels have caught up when the test
// reads them.
struct SettingsWorld : MenuWorld {
  SettingsWorld() {
    // Stored before open_menu, so the menu finds the value there as it starts.
    store().set_int("avatar1", 1);
    open_menu();
    MainMenuUI::instance->SettingOn();
    frames(1);
  }
  void click(const std::string& name) {
    GameObject* o = w.find(name);
    // An ASSERT leaves only this helper, not the calling test: a missing button is reported and
    // the test then carries on with its next step.
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(o->get<Button>()->click()) << name << " could not be pressed";
    frames(1);
  }
  std::string text(const std::string& name) { return w.find(name)->get<Text>()->text; }
  void press_key(const std::string& name) {
    // Goes to the control settings directly, as the press a capture is waiting for, and not
    // through the pointer router or a shortcut.
    services.controls().inject({ControlDevice::Keyboard, name});
    frames(1);
  }
};

TEST(ControlsPanel, APressRebindsATakenOneIsSwappedAndEscCancels) {
  SettingsWorld m;
  MemoryControlSettings& controls = m.services.controls();
  m.click("ControlsButton");
  GameObject* panel = m.w.find("ControlsPanel");
  ASSERT_TRUE(panel && panel->active_in_hierarchy());
  EXPECT_EQ(m.text("ControlsKey_fire_gunLabel"), "SPACE");
  EXPECT_EQ(m.text("ControlsPad_fire_gunLabel"), "RT");

  // Pressing a binding's button starts the capture, and its label becomes the prompt until a press
  // ends it.
  m.click("ControlsKey_fire_gun");
  EXPECT_TRUE(controls.capturing());
  EXPECT_EQ(m.text("ControlsKey_fire_gunLabel"), "PRESS A KEY");
  m.press_key("K");
  EXPECT_EQ(m.text("ControlsKey_fire_gunLabel"), "K");
  EXPECT_EQ(controls.current().keys.at("fire_gun"), std::vector<std::string>{"K"}) << "in force and kept at once";
  EXPECT_EQ(m.text("ControlsStatus"), "GUN is now on K.");

  // K for the dodge: the gun takes the dodge's E.
  m.click("ControlsKey_dodge");
  m.press_key("K");
  EXPECT_EQ(controls.current().keys.at("dodge"), std::vector<std::string>{"K"});
  // The two actions trade keys: dodge gets K and the gun gets the E that dodge gave up, so neither
  // ends up without a key.
  EXPECT_EQ(controls.current().keys.at("fire_gun"), std::vector<std::string>{"E"});
  EXPECT_EQ(m.text("ControlsStatus"), "K was GUN's: swapped, GUN is now on E.");

  // Listening for a gamepad button: a key changes nothing, Esc cancels.
  const int applied = controls.applied();
  m.click("ControlsPad_dodge");
  // The capture filters by device. J is from the keyboard while a gamepad button is awaited, so it
  // is passed over and listening goes on; Escape is the one key that still counts.
  m.press_key("J");
  EXPECT_TRUE(m.get<ControlsSettingsPanel>("ControlsSettingsPanel").listening()) << "a key does not end a gamepad rebind";
  m.press_key("Escape");
  EXPECT_FALSE(m.get<ControlsSettingsPanel>("ControlsSettingsPanel").listening());
  EXPECT_FALSE(controls.capturing());
  EXPECT_EQ(m.text("ControlsPad_dodgeLabel"), "B");
  // The count was taken before listening began, so neither the ignored key nor the cancel applied
  // any bindings.
  EXPECT_EQ(controls.applied(), applied);

  m.click("ControlsPad_dodge");
  controls.inject({ControlDevice::Gamepad, "y"});
  m.frames(1);
  EXPECT_EQ(m.text("ControlsPad_dodgeLabel"), "Y");
  // The camera has two pad buttons and only the clashing one is replaced: Y becomes the B that
  // dodge held, and X stays.
  EXPECT_EQ(m.text("ControlsPad_cameraLabel"), "X / B") << "Y was the camera's: it took B";

  m.click("ControlsInvert");
  m.click("ControlsDeadZoneUp");
  EXPECT_TRUE(controls.current().invert_pitch);
  EXPECT_FLOAT_EQ(controls.current().dead_zone, 0.2f);
  EXPECT_EQ(m.text("ControlsDeadZone"), "DEAD ZONE 0.20");

  m.click("ControlsReset");
  // Compares the whole set, so keys, pad buttons, inverted pitch and dead zone must all be back,
  // not just the gun's key checked below.
  EXPECT_EQ(controls.current(), ControlBindings::standard());
  EXPECT_EQ(m.text("ControlsKey_fire_gunLabel"), "SPACE");

  // Esc in the menu closes this panel first and leaves the settings open under it.
  MainMenuUI::instance->back_one_panel();
  EXPECT_FALSE(panel->active_self());
  EXPECT_TRUE(MainMenuUI::instance->settingPanel->active_self());
}

TEST(ControlsPanel, ClosedWhileListeningStopsTheCapture) {
  SettingsWorld m;
  m.click("ControlsButton");
  m.click("ControlsKey_camera");
  // Closes the panel with the capture still waiting; no press has come to end it.
  m.click("ControlsDone");
  EXPECT_FALSE(m.services.controls().capturing()) << "the next key would otherwise vanish";
}

TEST(DisplayPanel, EachChangeActsAtOnceAndIsKept) {
  SettingsWorld m;
  // display shows what took effect and the store what was kept. Both are read, since a change
  // could reach one and miss the other.
  MemoryDisplayControl& display = m.services.display();
  m.click("DisplayButton");
  EXPECT_EQ(m.text("DisplayModeValue"), "WINDOWED");
  EXPECT_EQ(m.text("DisplaySizeValue"), "1280 x 720");

  // The sizes step from 1280 x 720 to 1600 x 900 and then 1920 x 1080, one press each.
  m.click("DisplaySizeMore");
  EXPECT_EQ(display.size(), glm::ivec2(1600, 900));
  m.click("DisplayModeMore");
  EXPECT_TRUE(display.fullscreen());
  EXPECT_EQ(m.store().get_int("displayFullscreen"), 1);
  m.click("DisplaySizeMore");
  EXPECT_EQ(display.size(), glm::ivec2(1920, 1080));
  EXPECT_TRUE(display.fullscreen()) << "a new size keeps the mode";
  m.click("DisplaySizeMore");  // the largest stays the largest
  // Back to a window after the extra size press; the stored 1920 x 1080 below shows that neither
  // press altered the size.
  m.click("DisplayModeLess");
  EXPECT_FALSE(display.fullscreen());
  EXPECT_EQ(m.store().get_int("displayFullscreen"), 0);
  EXPECT_EQ(m.store().get_int("displayWidth"), 1920);
  EXPECT_EQ(m.store().get_int("displayHeight"), 1080);

  m.click("DisplayCapMore");
  EXPECT_EQ(display.frame_cap(), 30);
  EXPECT_EQ(m.text("DisplayCapValue"), "30 PER SECOND");
  // The first press undoes the step to 30 and the second goes one below the starting cap, to the
  // display's own rate, stored as -1.
  m.click("DisplayCapLess");
  m.click("DisplayCapLess");
  EXPECT_EQ(m.store().get_int("displayFrameCap"), -1);
  EXPECT_EQ(m.text("DisplayCapValue"), "DISPLAY RATE");

  // On/off rows use the same More button as the lists: here it takes vsync to off, and below it
  // takes the readout to on.
  m.click("DisplayVsyncMore");
  EXPECT_FALSE(display.vsync());
  EXPECT_EQ(m.store().get_int("displayVsync"), 0);
  m.click("DisplayFpsMore");
  EXPECT_TRUE(display.fps_readout());
  EXPECT_EQ(m.store().get_int("showFps"), 1);
  EXPECT_EQ(m.text("DisplayFpsValue"), "ON");
}

}  // namespace
}  // namespace sky::test
