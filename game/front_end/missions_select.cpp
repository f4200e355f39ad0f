/*
 * Opening a mission shows its briefing, marks it as opened, stores its number and name, then plays
 * the click and logs the choice. The number runs from 1 to 3 and also indexes the name table, so
 * only the three Miss methods pass it in.
 */
#include "game/front_end/missions_select.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/panel_switch.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {

void MissionsSelect::bind(Binder<MissionsSelect>& b) {
  b.op("Miss1", &MissionsSelect::Miss1);
  b.op("Miss2", &MissionsSelect::Miss2);
  b.op("Miss3", &MissionsSelect::Miss3);
  b.op("BacktoMission", &MissionsSelect::BacktoMission);
  b.field("Missions1", &MissionsSelect::Missions1);
  b.field("Missions2", &MissionsSelect::Missions2);
  b.field("Missions3", &MissionsSelect::Missions3);
  b.field("lvlSelTut", &MissionsSelect::lvlSelTut);
}

void MissionsSelect::open_mission(int n) {
  static const char* const kNames[] = {"Pacific_war", "Air_combat", "Avatar_fight"};
  PreferenceStore& s = world().store();
  show_mission(n);
  // The level tutorial accompanies mission 1 until myLevelsSelection::playbutton stores tutDone as
  // 1.
  if (n == 1 && keys::tutDone.get(s) != 1) show(lvlSelTut, true);
  s.set_int(miss_key(n), 1);
  keys::mission.set(s, n);
  // Names count from zero, so mission 2 stores "Air_combat".
  keys::modename.set(s, kNames[n - 1]);
  if (MainMenuUI* menu = MainMenuUI::instance) menu->playclickSound();
  if (AnalyticsService* a = world().services().analytics) a->log_event("mode_selection", "home", "mode" + std::to_string(n));
}

void MissionsSelect::show_mission(int n) {
  show(Missions1, n == 1);
  show(Missions2, n == 2);
  show(Missions3, n == 3);
}

// Zero matches no briefing, so all three are hidden while the stored mission stays as it was.
void MissionsSelect::BacktoMission() { show_mission(0); }

}  // namespace sky
