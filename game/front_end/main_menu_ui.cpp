/*
 * Switches the menu between its panels and cameras, plays the button sounds and opens the links.
 * Small changes take effect at once, while the slower ones start a routine that raises the loading
 * overlay, waits, swaps the panels underneath and lowers the overlay last. back_one_panel works
 * out what is in front from the order in which panels were shown, and mostly calls the same method
 * as that panel's own way back. A static flag set by gameplay makes on_start open on the level
 * list instead of home, and LevelBack then sets up the mode page that was passed over.
 */
#include "game/front_end/main_menu_ui.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"
#include "game/front_end/missions_select.hpp"
#include "game/front_end/mode_selection.hpp"
#include "game/front_end/panel_switch.hpp"
#include "game/front_end/unsaved_settings_prompt.hpp"
#include "game/level_play/level_progression.hpp"
#include "game/player_data/player_keys.hpp"
#include "game/shared/press_skip.hpp"
#include "game/shared/scene_names.hpp"
#include "game/player_data/preferences.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/web_links.hpp"

namespace sky {

bool MainMenuUI::firstLoad = false;

// The quoted names are independent of the C++ identifiers, so renaming a method or field here does
// not change the name it is bound under.
void MainMenuUI::bind(Binder<MainMenuUI>& b) {
  b.op("PlaySound", &MainMenuUI::PlaySound);
  b.op("btnclickSound", &MainMenuUI::btnclickSound);
  b.op("playclickSound", &MainMenuUI::playclickSound);
  b.op("clicksSound", &MainMenuUI::clicksSound);
  b.op("mainMenuCamera", &MainMenuUI::mainMenuCamera);
  b.op("HeliSelCamera", &MainMenuUI::HeliSelCamera);
  b.op("PLayMode", &MainMenuUI::PLayMode);
  b.op("JetSelec", &MainMenuUI::JetSelec);
  b.op("ModeBack", &MainMenuUI::ModeBack);
  b.op("backmodes", &MainMenuUI::backmodes);
  b.op("Modenext", &MainMenuUI::Modenext);
  b.op("LevelBack", &MainMenuUI::LevelBack);
  b.op("SettingOn", &MainMenuUI::SettingOn);
  b.op("SetingBack", &MainMenuUI::SetingBack);
  b.op("ExitPanelOn", &MainMenuUI::ExitPanelOn);
  b.op("ExitYes", &MainMenuUI::ExitYes);
  b.op("ExitNo", &MainMenuUI::ExitNo);
  b.op("freecoinBtn", &MainMenuUI::freecoinBtn);
  b.op("freecoinCancelBtn", &MainMenuUI::freecoinCancelBtn);
  b.op("closeSpin", &MainMenuUI::closeSpin);
  b.op("analytics_event_spin", &MainMenuUI::analytics_event_spin);
  b.op("analytics_event_Lottery", &MainMenuUI::analytics_event_Lottery);
  b.op("interForTut", &MainMenuUI::interForTut);
  b.op("btn_rate_Now", &MainMenuUI::btn_rate_Now);
  b.op("btn_More_Fun", &MainMenuUI::btn_More_Fun);
  b.op("privacy_button", &MainMenuUI::privacy_button);
  b.op("openLink", &MainMenuUI::openLink);
  b.op("BackToMENU", &MainMenuUI::BackToMENU);
  b.op("Selectionback", &MainMenuUI::Selectionback);
  b.op("ShowLoadingwithBigBanner", &MainMenuUI::ShowLoadingwithBigBanner);
  b.op("GoChallangeToLevels", &MainMenuUI::GoChallangeToLevels);
  b.op("Challange_Screen_Back_Mode", &MainMenuUI::Challange_Screen_Back_Mode);
  b.op("btn_Play", &MainMenuUI::btn_Play);
  b.op("back_one_panel", &MainMenuUI::back_one_panel);
  b.field("srcBtnClick", &MainMenuUI::srcBtnClick);
  b.field("LoadingwithBanner", &MainMenuUI::LoadingwithBanner);
  b.field("MainMenuPanel", &MainMenuUI::MainMenuPanel);
  b.field("HeliSelection", &MainMenuUI::HeliSelection);
  b.field("settingPanel", &MainMenuUI::settingPanel);
  b.field("ExitPanel", &MainMenuUI::ExitPanel);
  b.field("modeselection", &MainMenuUI::modeselection);
  b.field("Levelselection", &MainMenuUI::Levelselection);
  b.field("challangeMode", &MainMenuUI::challangeMode);
  b.field("FreeCoinPanel", &MainMenuUI::FreeCoinPanel);
  b.field("spinTut", &MainMenuUI::spinTut);
  b.field("mainCam", &MainMenuUI::mainCam);
  b.field("jetCam", &MainMenuUI::jetCam);
  b.field("trackPad", &MainMenuUI::trackPad);
  b.field("modeOneOn", &MainMenuUI::modeOneOn);
  b.field("modeTwoOn", &MainMenuUI::modeTwoOn);
  b.field("ModeThreeOn", &MainMenuUI::ModeThreeOn);
  // The flag is static, so the lambda ignores the object it is handed.
  b.field_fn("fromgamePlay", [](MainMenuUI&) { return fromgamePlay; });
}

void MainMenuUI::on_created() { instance = this; }
void MainMenuUI::on_destroy() {
  // If another menu object has registered itself in the meantime, its pointer is left alone.
  if (instance == this) instance = nullptr;
}

void MainMenuUI::on_start() {
  instance = this;
  mainMenuCamera();
  // The hangar starts every visit from aircraft 0; it writes the shown aircraft back when owned.
  Preferences::Instance()->SetCurrentPlayer(0);
  time().set_time_scale(1);  // gameplay may have left the game paused
  if (fromgamePlay) {
    show(MainMenuPanel, false);
    show(HeliSelection, false);
    show(modeselection, false);
    show(Levelselection, true);
    // The flag is used up here, since it outlives the scene; left set, it would send the next
    // ordinary menu start to the level list too.
    fromgamePlay = false;
    // Tells LevelBack that the page behind the level list still has to be set up before it is
    // shown.
    modePageUnset_ = true;
  } else {
    show(MainMenuPanel, true);
  }
  // The remote fetch at every menu start belongs to the services behaviour the scene adds.
}

// ---- Sounds ----------------------------------------------------------------------------------

void MainMenuUI::PlaySound() {
  // This assigns the clip to the source and plays it, whereas one_shot hands a clip over without
  // changing the one assigned. Both stay silent when no source is linked.
  if (AudioSource* s = srcBtnClick.get()) {
    s->clip = BtnClickClip;
    s->play();
  }
}
void MainMenuUI::one_shot(const std::string& clip) {
  if (AudioSource* s = srcBtnClick.get()) s->play_one_shot(clip);
}
void MainMenuUI::btnclickSound() { one_shot(clickbtn); }
void MainMenuUI::playclickSound() { one_shot(playbtnsound); }
void MainMenuUI::clicksSound() { one_shot(backbtnsound); }

// ---- Cameras ---------------------------------------------------------------------------------

void MainMenuUI::mainMenuCamera() {
  show(mainCam, true);
  show(trackPad, false);
  show(jetCam, false);
}
void MainMenuUI::HeliSelCamera() {
  show(mainCam, false);
  show(trackPad, true);
  show(jetCam, true);
}

// ---- Panel changes at once -------------------------------------------------------------------

void MainMenuUI::log_event(const std::string& name) {
  // Analytics is optional: without the service the event is dropped and the menu carries on.
  if (AnalyticsService* a = world().services().analytics) a->log_event(name);
}

void MainMenuUI::PLayMode() {
  playclickSound();
  show(HeliSelection, true);
  show(MainMenuPanel, false);
  HeliSelCamera();
  log_event("playbutton_mainmenu");
}
// Unlike PLayMode, this swaps the panels only: no camera change, sound or analytics event.
void MainMenuUI::JetSelec() {
  show(MainMenuPanel, false);
  show(HeliSelection, true);
}
void MainMenuUI::ModeBack() {
  // Only the mode list is hidden. The hangar panel that Heli_Select left shown stays on underneath
  // home, which is why back_one_panel compares show order and not just visibility.
  show(modeselection, false);
  show(MainMenuPanel, true);
}
void MainMenuUI::backmodes() { show(HeliSelection, true); }
// The immediate form of the swap that deactiveLoading makes behind the overlay.
void MainMenuUI::Modenext() {
  show(modeselection, false);
  show(challangeMode, true);
}
void MainMenuUI::LevelBack() {
  PreferenceStore& s = world().store();
  // Writes 0 under every mode's levelsKey, whichever mode's list is being left.
  for (const ModeRecord& mode : LevelProgression::modes().modes()) s.set_int(mode.levelsKey, 0);
  // Done before the mode page is shown, so the player does not see it in its unset state. In a
  // visit that reached the level list through the mode page, the flag is false and this is
  // skipped.
  if (modePageUnset_) restore_mode_page();
  show(challangeMode, true);
  show(Levelselection, false);
  clicksSound();
}
void MainMenuUI::restore_mode_page() {
  // Cleared first, so the setup runs at most once for each arrival from gameplay.
  modePageUnset_ = false;
  PreferenceStore& s = world().store();
  // The mode list was never opened either, so its controller has not started: reach it on its panel.
  if (modeSelection* sel = modeselection ? modeselection->get<modeSelection>() : nullptr) sel->show_current_mode_page();
  // The mission page is found through its panel in the same way, and set to the stored mission. A
  // missing panel or component just skips its own step, without holding up the other.
  if (MissionsSelect* missions = challangeMode ? challangeMode->get<MissionsSelect>() : nullptr)
    missions->show_mission(keys::mission.get(s));
}
void MainMenuUI::SettingOn() {
  PlaySound();
  show(settingPanel, true);
}
void MainMenuUI::SetingBack() {
  // Closing the settings also puts time back to normal speed, as ExitNo does, in case it was
  // changed while the panel was up.
  time().set_time_scale(1);
  show(settingPanel, false);
}
void MainMenuUI::ExitPanelOn() {
  show(ExitPanel, true);
  clicksSound();
}
void MainMenuUI::ExitYes() {
  // Everything the player earned is on disk before the window closes.
  world().store().flush();
  world().request_quit();
}
void MainMenuUI::ExitNo() {
  time().set_time_scale(1);
  // Declining to quit lands on home, even if the exit panel was opened over something else.
  show(MainMenuPanel, true);
  show(ExitPanel, false);
  clicksSound();
}
void MainMenuUI::freecoinBtn() { show(FreeCoinPanel, true); }
void MainMenuUI::freecoinCancelBtn() { show(FreeCoinPanel, false); }
void MainMenuUI::closeSpin() {
  // Stored as well as hidden, so the fact that this was closed outlasts the current scene.
  keys::tutDoneSpin.set(world().store(), 1);
  show(spinTut, false);
}
void MainMenuUI::analytics_event_spin() { log_event("spin_btn_pressed"); }
void MainMenuUI::analytics_event_Lottery() { log_event("lottery_btn_pressed"); }
void MainMenuUI::interForTut() {
  // The ads manager may be absent, in which case the call does nothing.
  if (AdsManager* ads = AdsManager::Instance) ads->interForTut();
}
void MainMenuUI::btn_rate_Now() {
  PlaySound();
  openLink(rateUsLink);
}
void MainMenuUI::btn_More_Fun() {
  PlaySound();
  openLink(moreFunLink);
}
void MainMenuUI::privacy_button() {
  PlaySound();
  openLink(privacyLink);
}
// The wording is chosen by comparing the text of the link with the three configured ones, in the
// order privacy, store, maker. If two settings hold the same link, the earlier one names it; a
// link matching none is called "the link".
void MainMenuUI::openLink(std::string link) {
  // The opener refuses anything but http and https; a link that does not open says so on screen.
  const std::string what = link == privacyLink   ? "the privacy policy"
                           : link == rateUsLink  ? "the store page"
                           : link == moreFunLink ? "the maker's page"
                                                 : "the link";
  WebLinks::open(*this, link, what);
}

// ---- Panel changes behind the loading overlay ------------------------------------------------

void MainMenuUI::BackToMENU() {
  // The click sounds at once, before the overlay goes up. The routine started here leads to the
  // mode list, not to home.
  playclickSound();
  start_routine(Heli_Select());
}
// No sound here: Heli_Selection_Back plays its own once the wait is over.
void MainMenuUI::Selectionback() { start_routine(Heli_Selection_Back()); }
void MainMenuUI::ShowLoadingwithBigBanner() { start_routine(deactiveLoading()); }
void MainMenuUI::GoChallangeToLevels() { start_routine(Go_TO_Levels()); }
void MainMenuUI::Challange_Screen_Back_Mode() {
  PlaySound();
  start_routine(Challange_Back());
}
void MainMenuUI::btn_Play() {
  PlaySound();
  start_routine(GotoPlay());
}

// The cover's wait, which any press of the player's cuts short (the press that opened it aside).
WaitUntil MainMenuUI::cover_wait(double seconds) { return PressSkip(world()).wait(seconds); }

// The cover stays up for 6.5 seconds or until a press. The hangar panel is not hidden here, so the
// mode list is shown over it.
Routine MainMenuUI::Heli_Select() {
  show(LoadingwithBanner, true);
  auto wait = cover_wait(6.5);
  co_await wait;
  show(modeselection, true);
  log_event("heli_selection");
  // Read after the wait, so the event carries the aircraft index stored when the cover comes down.
  log_event("heli_selection_heli_no" + std::to_string(keys::cureentJet.get(world().store())));
  show(LoadingwithBanner, false);
}

Routine MainMenuUI::Heli_Selection_Back() {
  show(LoadingwithBanner, true);
  auto wait = cover_wait(6.5);
  co_await wait;
  // The panels and cameras all change while the overlay is still up; lowering it any earlier would
  // let the player see the half-finished swap.
  show(MainMenuPanel, true);
  show(HeliSelection, false);
  clicksSound();
  mainMenuCamera();
  show(LoadingwithBanner, false);
}

// The wait is 6 seconds here, against 6.5 in the other covered changes.
Routine MainMenuUI::deactiveLoading() {
  show(LoadingwithBanner, true);
  auto wait = cover_wait(6);
  co_await wait;
  show(modeselection, false);
  show(challangeMode, true);
  show(LoadingwithBanner, false);
}

Routine MainMenuUI::Go_TO_Levels() {
  show(LoadingwithBanner, true);
  auto wait = cover_wait(6.5);
  co_await wait;
  show(challangeMode, false);
  show(Levelselection, true);
  // Mode 0 shows modeOneOn and every other value shows modeTwoOn. ModeThreeOn is hidden in either
  // case, so a stored mode of 2 also gets modeTwoOn.
  const bool first_mode = keys::SetMyMode.get(world().store()) == 0;
  show(modeOneOn, first_mode);
  show(modeTwoOn, !first_mode);
  show(ModeThreeOn, false);
  show(LoadingwithBanner, false);
}

// The way back from the mode page, again with both panels switched before the overlay is lowered.
Routine MainMenuUI::Challange_Back() {
  show(LoadingwithBanner, true);
  auto wait = cover_wait(6.5);
  co_await wait;
  show(modeselection, true);
  show(challangeMode, false);
  show(LoadingwithBanner, false);
}

Routine MainMenuUI::GotoPlay() {
  // A plain delay of 2 seconds: unlike the covered changes it raises no overlay and a press does
  // not shorten it. The whole menu scene is then replaced, so no panels need to be switched.
  co_await WaitSeconds(2);
  world().scenes().load(scene_names::kLevelSelection);
}

// ---- Desktop back key ------------------------------------------------------------------------

void MainMenuUI::back_one_panel() {
  // While the overlay covers a change, the change under way decides where the player lands.
  if (shown(LoadingwithBanner)) return;
  // Of the dialogs up, the one opened last closes first.
  GameObject* dialog = nullptr;
  // A higher shown_serial means shown more recently. If the settings have serial 4 and a popup has
  // 9, the popup is kept, in whatever order the two are considered.
  auto consider = [&](const Ref<GameObject>& d) {
    if (shown(d) && (!dialog || d->shown_serial() > dialog->shown_serial())) dialog = d.get();
  };
  for (const Ref<GameObject>& p : popups) consider(p);
  // The three built-in dialogs compete with the popups on equal terms. The list holds pointers to
  // the members, so the references are not copied.
  for (const Ref<GameObject>* d : {&ExitPanel, &settingPanel, &FreeCoinPanel}) consider(*d);
  if (dialog == ExitPanel.get()) return ExitNo();
  if (dialog == settingPanel.get()) {
    // When the settings panel carries an UnsavedSettingsPrompt, closing is handed to it and
    // SetingBack is not called from here.
    if (auto* guard = settingPanel->get<UnsavedSettingsPrompt>()) return guard->close_settings();
    return SetingBack();
  }
  if (dialog == FreeCoinPanel.get()) return freecoinCancelBtn();
  // A panel from the popups list has no closing method in this class, so it is simply switched
  // off.
  if (dialog) return dialog->set_active(false);
  // The full-screen panel in front is the one shown last; panels left shown under it (the hangar
  // under home after the mode list's back) are out of sight and have no say.
  GameObject* front = nullptr;
  // With the hangar shown as serial 3 and home as serial 7, home counts as the front panel, so the
  // key asks about quitting and does not leave the hangar.
  for (const Ref<GameObject>* p : {&Levelselection, &challangeMode, &modeselection, &MainMenuPanel, &HeliSelection})
    if (shown(*p) && (!front || (*p)->shown_serial() > front->shown_serial())) front = p->get();
  // With no full-screen panel up, the key does nothing.
  if (!front) return;
  if (front == Levelselection.get()) return LevelBack();
  if (front == challangeMode.get()) return Challange_Screen_Back_Mode();
  if (front == modeselection.get()) return ModeBack();
  if (front == MainMenuPanel.get()) return ExitPanelOn();
  // The hangar is the one candidate left once the four above are ruled out. A panel added to the
  // list needs its own test before this line, or it would be treated as the hangar.
  Selectionback();
}

}  // namespace sky
