#pragma once
// The modes of the campaign as a designer edits them: the "modes" list of assets/levels.json,
// in play order. Each mode owns a run of consecutive levels (its first level and count), the
// store keys that say it is open and that its level list was left for, the mission name the
// level flow reads back, the rule that opens it, and the looks of its card. Progression, the
// store registry, the menu's mode and level lists, the level picker, the level flow and the
// rewards all read this table; a new mode is one row here and its level records.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

namespace sky {

struct ModeRecord {
  std::string id;            // the name other rows use for this mode ("air_combat")
  std::string title;         // "AIR COMBAT": card, mode page, level list title, level picker row
  std::string place;         // the card's line under the title
  std::string mission;       // stored in "modename" when the mode's mission opens ("Air_combat")
  std::string missionBrief;  // the mission's briefing on the mode page
  std::string picture;       // the card's picture
  glm::vec4 colour{0.2f, 0.3f, 0.5f, 0.95f};
  int firstLevel = 1;  // level numbers firstLevel .. firstLevel + levelCount - 1
  int levelCount = 0;
  std::string unlockKey;  // int flag, 1 = the mode may be started ("mode1")
  std::string levelsKey;  // int flag the result panel's level-list button sets ("Levels2")
  std::string advertKey;  // int flag a rewarded advert sets for this mode ("aircombat"); "" for none

  // How the mode opens. Without either rule it is open from the start.
  struct WinRule {
    int mode = 0;   // index of the mode being played
    int level = 0;  // a won level at or past this level number opens this mode
  };
  struct ListRule {
    int mode = 0;        // index of the mode whose level list is shown
    int openLevels = 0;  // with at least this many open levels in front of the first closed one
  };
  std::optional<WinRule> openedByWin;
  std::optional<ListRule> openedByList;
  // The next-level button records reaching this mode's levels after its first ("level10").
  bool nextLevelFlags = false;

  int offset() const { return firstLevel - 1; }  // the value of "mode" while this mode is current
  int lastLevel() const { return firstLevel + levelCount - 1; }
  bool holds(int level) const { return level >= firstLevel && level <= lastLevel(); }
  bool open_from_start() const { return !openedByWin && !openedByList; }
};

class ModeTable {
 public:
  // Reads and checks the "modes" list against itself: the modes' levels follow one another
  // from level 1, ids and keys are unique, rules name modes that exist. Throws BadField
  // (game/content/record_reader.hpp) naming the field ("modes[1].firstLevel").
  static ModeTable read(const nlohmann::json& modes);

  const std::vector<ModeRecord>& modes() const { return modes_; }
  int size() const { return static_cast<int>(modes_.size()); }
  const ModeRecord* at(int index) const;
  int level_count() const;  // levels of all modes together
  // Index of the mode holding `level`, of the mode whose offset "mode" holds, of the mode with
  // that mission name; -1 for none.
  int index_of_level(int level) const;
  int index_of_offset(int offset) const;
  int index_of_mission(const std::string& mission) const;
  // The mode holding `level`, the mode whose offset "mode" holds; null for none.
  const ModeRecord* mode_of_level(int level) const { return at(index_of_level(level)); }
  const ModeRecord* mode_of_offset(int offset) const { return at(index_of_offset(offset)); }
  bool is_first_level(int level) const;
  // A later level of a mode whose next-level button records reaching it ("level10"): the one
  // rule for which "level" + n keys exist and are written.
  bool records_next_level(int level) const;
  int most_levels() const;  // the longest mode's count: how many buttons a level list needs

  // Names bound in the menu for mode `index` (0-based): its mission button's operation
  // ("Miss1"), its mission panel ("Missions1"), the mission number stored in "mission" and its
  // flag ("miss1"), and the lock mark on its card ("mode2Lock"; the first mode has none).
  static std::string mission_op(int index);
  static std::string mission_panel(int index);
  static int mission_number(int index) { return index + 1; }
  static std::string lock_mark(int index);

 private:
  std::vector<ModeRecord> modes_;
};

}  // namespace sky
