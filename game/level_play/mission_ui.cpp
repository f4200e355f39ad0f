/*
 * Opens the briefing panel at start with the stored level's text, and lets two bound operations
 * close and reopen it.
 */
#include "game/level_play/mission_ui.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/player_data/preferences.hpp"

namespace sky {

void MissionUI::bind(Binder<MissionUI>& b) {
  b.op("btnCloseBriefing", &MissionUI::btnCloseBriefing);
  b.op("btnOpenBriefing", &MissionUI::btnOpenBriefing);
  b.field("panelMission", &MissionUI::panelMission);
  b.field("txtMission", &MissionUI::txtMission);
  b.field("missions", &MissionUI::missions);
}

void MissionUI::on_start() {
  if (panelMission) panelMission->set_active(true);
  const int level = Preferences::Instance()->Level();
  // Levels count from 1, the list from 0: with 3 missions, level 3 reads missions[2], while level
  // 0 or 4 leaves the text as it was and logs instead.
  if (level >= 1 && level <= static_cast<int>(missions.size())) {
    if (txtMission) txtMission->text = missions[static_cast<size_t>(level - 1)];
  } else {
    Log::once("mission-ui-level", "no briefing for level " + std::to_string(level));
  }
}

void MissionUI::btnCloseBriefing() {
  if (panelMission) panelMission->set_active(false);
}

void MissionUI::btnOpenBriefing() {
  if (panelMission) panelMission->set_active(true);
}

}  // namespace sky
