/*
 * Turns a press on a mission into its briefing panel and the stored choice. The buttons are
 * generated from the mode table at binding, and open_mission checks the number against that table
 * before it shows or stores anything.
 */
#include "game/front_end/missions_select.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform_services.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/panel_switch.hpp"
#include "game/level_play/level_progression.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {

void MissionsSelect::bind(Binder<MissionsSelect>& b) {
  const int modes = LevelProgression::modes().size();
  for (int k = 0; k < modes; ++k) {
    // k is captured by value because the lambda runs long after the loop's counter is gone.
    b.op_fn(ModeTable::mission_op(k), [k](MissionsSelect& m) { m.open_mission(ModeTable::mission_number(k)); });
    b.field_fn(ModeTable::mission_panel(k), [k](MissionsSelect& m) {
      return k < static_cast<int>(m.missions.size()) ? m.missions[static_cast<size_t>(k)].get() : nullptr;
    });
  }
  b.op("BacktoMission", &MissionsSelect::BacktoMission);
  b.field("lvlSelTut", &MissionsSelect::lvlSelTut);
}

void MissionsSelect::open_mission(int n) {
  // Missions count from 1 and the table from 0, so mission 1 reads index 0.
  const ModeRecord* mode = LevelProgression::modes().at(n - 1);
  if (!mode) {
    Log::warn("mission " + std::to_string(n) + " belongs to no mode: nothing opens");
    return;
  }
  PreferenceStore& s = world().store();
  show_mission(n);
  // The level tutorial comes up with the first mission until tutDone is stored as 1.
  if (n == 1 && keys::tutDone.get(s) != 1) show(lvlSelTut, true);
  s.set_int(miss_key(n), 1);
  keys::mission.set(s, n);
  keys::modename.set(s, mode->mission);
  if (MainMenuUI* menu = MainMenuUI::instance) menu->playclickSound();
  if (AnalyticsService* a = world().services().analytics) a->log_event("mode_selection", "home", "mode" + std::to_string(n));
}

void MissionsSelect::show_mission(int n) {
  for (size_t i = 0; i < missions.size(); ++i) show(missions[i], static_cast<int>(i) + 1 == n);
}

// Panels are matched as index + 1, so 0 matches none and hides them all.
void MissionsSelect::BacktoMission() { show_mission(0); }

}  // namespace sky
