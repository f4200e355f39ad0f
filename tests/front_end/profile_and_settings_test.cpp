/*
 * Drives pilot creation, the second profile, the settings and the Esc key's way back through the
 * menu in a headless world, then checks the stored keys against what the scene shows. A test that
 * needs a saved state writes its keys before open_menu(), because the scene reads them as it
 * starts; later changes go through the panels' own methods, buttons and sliders, with a frame run
 * where the display has to catch up. AudioListener::volume is static and outlives a world, so the
 * tests that change it set it to 1 at both ends.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_pointer_router.hpp"
#include "game/front_end/audio_manager.hpp"
#include "game/front_end/avatar.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/mainmenu.hpp"
#include "game/front_end/profile.hpp"
#include "game/front_end/unsaved_settings_prompt.hpp"
#include "tests/front_end/menu_world.hpp"

namespace sky::test {
namespace {

// The cases sit on or near the steps between ranks: 5 levels still give RANK 01 and 6 give RANK
// 02, while 20 give RANK 04 and 21 RANK 05. Mode 2 gives RANK 05 even with no levels, and a
// negative count gives an empty label.
TEST(ProfileCreation, RankLabelsByUnlockedLevelsAndMode) {
  struct Case {
    int mode_selected, levels;
    const char* label;
  };
  for (const Case c : {Case{0, 0, "RANK 01"}, {1, 5, "RANK 01"}, {0, 6, "RANK 02"}, {0, 15, "RANK 03"}, {1, 20, "RANK 04"},
                       {0, 21, "RANK 05"}, {2, 0, "RANK 05"}, {0, -1, ""}})
    EXPECT_EQ(Avatar::rank_label(c.mode_selected, c.levels), c.label) << c.mode_selected << "/" << c.levels;
}

TEST(ProfileCreation, AFlagBringsItsGreetingAndTheHomeHeaderFollowsChoicesAtOnce) {
  MenuWorld m;
  m.open_menu();
  m.frames(1);
  auto& a = m.get<Avatar>("Avatar");
  ASSERT_TRUE(a.game_object().active_in_hierarchy());  // opens by itself on a new game
  EXPECT_EQ(a.InputField_->text(), "Arlo Venn");
  // One call stores both the flag and the greeting that goes with it; the header reads the choice
  // from the store's side of the scene within the next frame, without the panel being closed.
  a.GetFlag(2);
  a.GetCharct(1);
  m.frames(1);
  EXPECT_EQ(m.store().get_int("flag"), 2);
  EXPECT_EQ(m.store().get_int("greetings"), 2);
  // Exactly one of the six greetings may be up, so the loop also checks that the others are
  // hidden.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(a.greetings[i]->active_self(), i == 2);
  auto& header = m.get<mainmenu>("mainmenu");
  EXPECT_EQ(header.CharctImg->sprite, a.charctersImg[1]);
  EXPECT_EQ(header.flagimage->sprite, a.flagsprit[2]);
  // The flag pictures are white shapes: the squadron's colour comes with them, on the home
  // header and in the panel's preview alike (a white ring alone reads as a blank badge).
  ASSERT_GT(a.flagColours.size(), 2u);
  // Flag 2 must differ in colour from flag 0, or the two checks below would pass even if the tint
  // had stayed at the first flag's.
  EXPECT_NE(a.flagColours[2], a.flagColours[0]);
  EXPECT_EQ(header.flagimage->color, a.flagColours[2]);
  EXPECT_EQ(a.flagimage->color, a.flagColours[2]);
}

// Three spaces count as no name. Continuing still completes the creation: it stores the default
// name, sets avatar1 so that the panel does not open by itself next time, and closes the panel.
TEST(ProfileCreation, ABlankNameFallsBackToTheDefaultName) {
  MenuWorld m;
  m.open_menu();
  auto& a = m.get<Avatar>("Avatar");
  a.InputField_->set_text("   ");
  a.ContinueAvatar();
  EXPECT_EQ(m.store().get_string("name"), "Arlo Venn");
  EXPECT_EQ(m.store().get_int("avatar1"), 1);
  EXPECT_FALSE(a.game_object().active_self());
}

// ContinueAvatar() stores the name held by the entry. If the entry came up with the default
// instead of the saved name, changing the emblem alone would rename the pilot.
TEST(ProfileCreation, ReopenedAfterARestartTheEntryKeepsTheSavedName) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.store().set_int("open", 1);
  m.store().set_string("name", "Maverick");
  m.open_menu();
  auto& a = m.get<Avatar>("Avatar");
  a.game_object().set_active(true);  // from the home header, to change the emblem only
  m.frames(1);
  EXPECT_EQ(a.InputField_->text(), "Maverick");
  a.GetCharct(2);
  a.ContinueAvatar();
  EXPECT_EQ(m.store().get_string("name"), "Maverick");
}

// The indices lie on both sides of the lists (40, 9 and 17 past the end, -2 below zero). They are
// brought to 0 where they are read for display, and the stored avatar stays 40.
TEST(ProfileCreation, StoredPictureIndicesOutsideTheListsShowTheFirstPictures) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.store().set_int("open", 1);
  m.store().set_int("avatar", 40);
  m.store().set_int("flag", -2);
  m.store().set_int("greetings", 9);
  m.store().set_int("setavater", 17);
  m.open_menu();
  auto& header = m.get<mainmenu>("mainmenu");
  EXPECT_EQ(header.charactNo, 0);
  EXPECT_EQ(header.flagno, 0);
  auto& a = m.get<Avatar>("Avatar");
  a.game_object().set_active(true);  // reopened from the header: marks restored
  m.frames(1);
  EXPECT_TRUE(a.greetings[0]->active_self());
  auto& p = m.get<Profile>("Profile");
  p.game_object().set_active(true);
  m.frames(1);
  for (size_t i = 0; i < p.DisplayAvatarImage.size(); ++i) EXPECT_EQ(p.DisplayAvatarImage[i]->active_self(), i == 0);
  EXPECT_EQ(m.store().get_int("avatar"), 40);  // left for the player to choose again
}

// The glow and the select image are opposites: with setavater at 1, picture 1 has the glow and no
// select image, and the other pictures have the reverse.
TEST(SecondProfile, TheChosenAvatarAloneIsShownAndGlows) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.store().set_int("setavater", 1);
  m.open_menu();
  auto& p = m.get<Profile>("Profile");
  p.game_object().set_active(true);
  m.frames(1);
  for (size_t i = 0; i < p.DisplayAvatarImage.size(); ++i) {
    EXPECT_EQ(p.DisplayAvatarImage[i]->active_self(), i == 1);
    EXPECT_EQ(p.SelectedGlowAvatarImage[i]->active_self(), i == 1);
    EXPECT_EQ(p.SelectAvatarImage[i]->active_self(), i != 1);
  }
  p.userName->set_text("Kite");
  // The press stores the entry's text and updates the shown call sign within the same call; no
  // frame runs before the checks.
  p.ChooseBtn_pressed();
  EXPECT_EQ(m.store().get_string("username"), "Kite");
  EXPECT_EQ(p.DisplayText->text, "Kite");
  EXPECT_EQ(m.store().get_int("openusername_Panel"), 1);
}

// The button stores the entry's text along with the chosen picture, so the entry has to hold the
// saved call sign when only the picture changes.
TEST(SecondProfile, ReopenedTheEntryHoldsTheSavedCallSignSoANewPictureKeepsIt) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.store().set_string("username", "Kite");
  m.open_menu();
  auto& p = m.get<Profile>("Profile");
  p.game_object().set_active(true);
  m.frames(1);
  EXPECT_EQ(p.userName->text(), "Kite");
  p.SelectAvater(2);
  p.ChooseBtn_pressed();
  EXPECT_EQ(m.store().get_string("username"), "Kite");
  EXPECT_EQ(m.store().get_int("setavater"), 2);
  // Emptied on purpose, the entry does clear the call sign.
  p.game_object().set_active(false);
  p.game_object().set_active(true);
  // The entry is emptied after the panel is shown, because opening the panel fills it from the
  // store. Unlike the pilot name, an empty call sign is stored as it is, with no default put in
  // its place.
  p.userName->set_text("");
  p.ChooseBtn_pressed();
  EXPECT_EQ(m.store().get_string("username"), "");
}

// Two sets of keys are at work: moving the sound slider writes "sound" at once, while VolumnValue
// and MusiceValue are written by SaveVolumn() and are the ones the next start reads.
TEST(Settings, SlidersActAtOnceSaveKeepsTheVolumesAndSavedOnesApplyAtTheNextStart) {
  AudioListener::volume = 1;
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.open_menu();
  auto& audio = m.get<AudioManager>("AudioManager");
  EXPECT_FLOAT_EQ(audio.soundslider->value(), 1.0f);  // never saved: full volume
  audio.soundslider->set_value(0.3f);
  EXPECT_FLOAT_EQ(MainMenuUI::instance->srcBtnClick->volume, 0.3f);
  EXPECT_FLOAT_EQ(m.store().get_float("sound"), 0.3f);
  EXPECT_FALSE(m.store().has_key("VolumnValue"));
  audio.MusiceSlider->set_value(0.6f);
  audio.sensitivitySlider->set_value(0.8f);
  EXPECT_FLOAT_EQ(m.store().get_float("slider"), 0.8f);  // its own slider, not the music one
  audio.SaveVolumn();
  EXPECT_FLOAT_EQ(m.store().get_float("VolumnValue"), 0.3f);
  EXPECT_FLOAT_EQ(m.store().get_float("MusiceValue"), 0.6f);
  EXPECT_FLOAT_EQ(AudioListener::volume, 0.3f);

  // Put back to full so that the 0.3 expected below must come from the store, not from the value
  // the static kept.
  AudioListener::volume = 1;
  m.open_menu();
  auto& again = m.get<AudioManager>("AudioManager");
  EXPECT_FLOAT_EQ(again.soundslider->value(), 0.3f);
  EXPECT_FLOAT_EQ(again.MusiceSlider->value(), 0.6f);
  // The button click sound takes the saved music volume, 0.6, not the sound volume of 0.3.
  EXPECT_FLOAT_EQ(again.ButtonClick->volume, 0.6f);
  EXPECT_FLOAT_EQ(AudioListener::volume, 0.3f);
  m.store().delete_all();
  // The full volume seen at a first start does not come from LoadValue(): called on an empty
  // store, it gives 0.
  again.LoadValue();  // nothing saved: both sliders and the volume read 0
  EXPECT_FLOAT_EQ(again.soundslider->value(), 0.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume, 0.0f);
  AudioListener::volume = 1;
}

TEST(Settings, ClosingWithAVolumeNotSavedAsksWhetherToKeepIt) {
  // How the question is answered: SAVE on it, DISCARD on it.
  for (const char* answer : {"SettingsUnsavedSave", "SettingsUnsavedDrop"}) {
    SCOPED_TRACE(answer);
    AudioListener::volume = 1;
    // A new world for each answer, since its store would otherwise carry the volume saved by the
    // first answer into the second.
    MenuWorld m;
    m.store().set_int("avatar1", 1);
    m.open_menu();
    MainMenuUI& menu = *MainMenuUI::instance;
    auto& audio = m.get<AudioManager>("AudioManager");
    auto& guard = m.get<UnsavedSettingsPrompt>("UnsavedSettingsPrompt");
    // A failed ASSERT_TRUE returns from this lambda alone, so the test carries on with its next
    // statement.
    auto click = [&](const char* name) {
      GameObject* o = menu.settingPanel->find_descendant(name);
      ASSERT_TRUE(o && o->get<Button>()->click()) << name;
    };
    // Nothing moved: the cross closes at once.
    menu.SettingOn();
    click("SettingsClose");
    EXPECT_FALSE(menu.settingPanel->active_self());

    // The sound slider moved with the keys (left and right step it once it holds the focus).
    menu.SettingOn();
    UiPointerRouter router;
    // Bounded at 20 steps, so a slider that the focus never reaches fails the assertion below
    // instead of looping forever. Each step sends the press and the release, which makes it one
    // full key stroke.
    for (int i = 0; i < 20 && !(router.focused() && router.focused()->name() == "SoundSlider"); ++i) {
      router.action(m.w, "ui_next", true);
      router.action(m.w, "ui_next", false);
    }
    ASSERT_TRUE(router.focused() && router.focused()->name() == "SoundSlider");
    router.action(m.w, "ui_left", true);
    router.action(m.w, "ui_left", false);
    // One step to the left takes the slider from 1.0 to 0.9 and leaves the focus where it was.
    EXPECT_NEAR(audio.soundslider->value(), 0.9f, 1e-5f);
    EXPECT_EQ(router.focused()->name(), "SoundSlider");
    EXPECT_NEAR(menu.srcBtnClick->volume, 0.9f, 1e-5f);  // heard at once, as ever

    // The cross (or Esc) asks; Esc on the question goes back to the settings.
    click("SettingsClose");
    EXPECT_TRUE(guard.prompt->active_self());
    EXPECT_TRUE(menu.settingPanel->active_self());
    // back_one_panel() closes the topmost thing first: here the question, with the settings left
    // open. The next call tries to close the settings, and as the volume is still not saved the
    // question comes up again.
    menu.back_one_panel();
    EXPECT_FALSE(guard.prompt->active_self());
    EXPECT_TRUE(menu.settingPanel->active_self());
    menu.back_one_panel();
    ASSERT_TRUE(guard.prompt->active_self());
    click(answer);
    EXPECT_FALSE(menu.settingPanel->active_self());
    EXPECT_FALSE(guard.prompt->active_self());
    const bool kept = std::string(answer) == "SettingsUnsavedSave";
    if (kept) {
      EXPECT_NEAR(m.store().get_float("VolumnValue"), 0.9f, 1e-5f);
    } else {
      // Nothing was ever saved in this world, so discarding leaves the key absent and takes the
      // slider back to full volume rather than to a stored one.
      EXPECT_FALSE(m.store().has_key("VolumnValue"));
      EXPECT_FLOAT_EQ(audio.soundslider->value(), 1.0f);
      EXPECT_FLOAT_EQ(menu.srcBtnClick->volume, 1.0f);  // the volume heard follows the slider back
    }
    // Either way the settings now close without asking.
    menu.SettingOn();
    click("SettingsClose");
    EXPECT_FALSE(menu.settingPanel->active_self());
  }
  AudioListener::volume = 1;
}

// Follows the order of the ways back: settings to home, home to the exit question, the question to
// home, and the hangar to home by way of the loading cover.
TEST(MainMenu, EscGoesBackOnePanelAndAsksBeforeQuitting) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.open_menu();
  MainMenuUI& menu = *MainMenuUI::instance;
  menu.SettingOn();
  menu.back_one_panel();
  EXPECT_FALSE(menu.settingPanel->active_self());
  EXPECT_TRUE(menu.MainMenuPanel->active_self());
  menu.back_one_panel();
  EXPECT_TRUE(menu.ExitPanel->active_self());
  menu.back_one_panel();
  EXPECT_FALSE(menu.ExitPanel->active_self());
  menu.PLayMode();
  menu.back_one_panel();  // the hangar goes home behind the loading cover
  EXPECT_TRUE(menu.LoadingwithBanner->active_self());
  menu.back_one_panel();  // ignored while the cover is up
  // 420 frames of 1/60 s are 7 seconds, enough for the cover to finish and the home panel and its
  // camera to return.
  m.frames(60 * 7);
  EXPECT_TRUE(menu.MainMenuPanel->active_self());
  EXPECT_FALSE(menu.HeliSelection->active_self());
  EXPECT_TRUE(menu.mainCam->active_self());
  menu.ExitPanelOn();
  menu.ExitYes();
  EXPECT_TRUE(m.w.quit_requested());
}

}  // namespace
}  // namespace sky::test

namespace sky::test {
namespace {

TEST(Settings, TheChosenPictureQualityIsStoredAndLit) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.open_menu();
  MainMenuUI::instance->SettingOn();
  m.frames(1);
  Button* high = m.w.find("QualityHIGH")->get<Button>();
  high->click();
  EXPECT_EQ(m.store().get_string("graphicsQuality"), "high");
  // Read with no frame run after the click, so the click itself must light the button.
  const glm::vec4 lit = high->game_object().get<Image>()->color;
  const glm::vec4 other = m.w.find("QualityLOW")->get<Image>()->color;
  EXPECT_NE(lit, other);
}

// The quality in force is set before the menu opens and no choice is stored, so the lit button can
// come from the machine's level alone.
TEST(Settings, WithNoChoiceTheLevelTheMachineRunsAtIsLit) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.w.set_graphics_quality_in_force(GraphicsQuality::Low);
  m.open_menu();
  MainMenuUI::instance->SettingOn();
  m.frames(1);
  const glm::vec4 low = m.w.find("QualityLOW")->get<Image>()->color;
  EXPECT_NE(low, m.w.find("QualityMEDIUM")->get<Image>()->color);
  // MEDIUM and HIGH share a colour that LOW does not have, which shows that LOW is the one lit.
  EXPECT_EQ(m.w.find("QualityMEDIUM")->get<Image>()->color, m.w.find("QualityHIGH")->get<Image>()->color);
  EXPECT_EQ(m.store().get_string("graphicsQuality"), "") << "lighting it chooses nothing";
}

}  // namespace
}  // namespace sky::test
