#pragma once
// The menu's panel switchboard: home, hangar, mode list, mode page, level list, settings, exit
// and free coins, the two menu cameras, the button sounds, the links and the loading overlay
// that covers the slower panel changes for a fixed number of seconds.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/world_instance.hpp"
#include "game/shared/menu_handoff.hpp"

namespace sky {

class AudioSource;

class MainMenuUI : public Behaviour {
 public:
  static constexpr const char* kClassName = "MainMenuUI";
  static inline WorldInstance<MainMenuUI> instance;
  // Class-wide flags, process-wide on purpose: they are what survives a scene change.
  static bool firstLoad;
  // Set by gameplay's levels button just before it loads the menu: open on the level list.
  static inline bool& fromgamePlay = menu_handoff::fromgamePlay;

  std::string BtnClickClip = "click";
  Ref<AudioSource> srcBtnClick;
  std::string clickbtn = "click", playbtnsound = "click", backbtnsound = "click";
  Ref<GameObject> LoadingwithBanner, MainMenuPanel, HeliSelection, settingPanel, ExitPanel;
  Ref<GameObject> modeselection, Levelselection, challangeMode, FreeCoinPanel, spinTut;
  Ref<GameObject> mainCam, jetCam, trackPad;
  Ref<GameObject> modeOneOn, modeTwoOn, ModeThreeOn;
  // Panels that sit over the others and close with Esc (profile panels, reward panels).
  std::vector<Ref<GameObject>> popups;

  // The three links, as the menu settings give them (harmless placeholders by default).
  std::string rateUsLink, moreFunLink, privacyLink;

  static void bind(Binder<MainMenuUI>& b);

  void PlaySound();
  void btnclickSound();
  void playclickSound();
  void clicksSound();
  void mainMenuCamera();
  void HeliSelCamera();

  void PLayMode();
  void JetSelec();
  void ModeBack();
  void backmodes();
  void Modenext();
  void LevelBack();
  void SettingOn();
  void SetingBack();
  void ExitPanelOn();
  void ExitYes();
  void ExitNo();
  void freecoinBtn();
  void freecoinCancelBtn();
  void closeSpin();
  void analytics_event_spin();
  void analytics_event_Lottery();
  void interForTut();
  void btn_rate_Now();
  void btn_More_Fun();
  void privacy_button();
  void openLink(std::string link);

  void BackToMENU();
  void Selectionback();
  void ShowLoadingwithBigBanner();
  void GoChallangeToLevels();
  void Challange_Screen_Back_Mode();
  void btn_Play();

  // Esc and the gamepad's back button: closes the panel on top, or asks to quit from home.
  void back_one_panel();

  void on_created() override;
  void on_start() override;
  void on_destroy() override;

 private:
  Routine Heli_Select();
  Routine Heli_Selection_Back();
  Routine deactiveLoading();
  Routine Go_TO_Levels();
  Routine Challange_Back();
  Routine GotoPlay();
  WaitUntil cover_wait(double seconds);
  void log_event(const std::string& name);
  void one_shot(const std::string& clip);
  void restore_mode_page();

  // Set when the menu opens on the level list from gameplay: the mode page under it was never
  // opened in this visit, so going back sets it up from the stored mode and mission.
  bool modePageUnset_ = false;
};

}  // namespace sky
