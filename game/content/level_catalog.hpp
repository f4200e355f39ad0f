#pragma once
// The campaign as a designer edits it: the modes and the level records of assets/levels.json
// (as many records as the modes hold levels), read and checked once at start-up. A record that cannot be played as written is an error naming the
// file, the level and the field, and the game refuses to start rather than run half a level.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/terrain_height.hpp"
#include "game/content/mode_table.hpp"

namespace sky {

// One enemy aircraft or ground/sea target placed in a level.
struct LevelPlacement {
  std::string kind;        // a name from kEnemyKinds (game/content/enemy_kind.hpp)
  glm::vec3 position{0};   // aircraft: in the air; targets: x and z, y is the ground (or the sea)
  float heading = 0;       // degrees about Y, 0 = +Z
  float patrolRadius = 0;  // aircraft: radius of the patrol circle around `position`
  bool isPlayer = false;   // targets: the player's side; losing it loses the level
};

struct WaveTrigger {
  enum class Kind { Kills, Time, Zone };
  Kind kind = Kind::Kills;
  int kills = 0;          // Kills: released once this many kills have been reported
  float seconds = 0;      // Time: released this long (game time) after the level is activated
  glm::vec3 position{0};  // Zone: released when the player comes within `radius` of this point
  float radius = 0;
};

struct SecondWave {
  std::string objectives;  // shown when the wave is released
  WaveTrigger trigger;
  std::vector<LevelPlacement> enemies;
  std::vector<LevelPlacement> targets;
};

struct LevelRecord {
  int number = 0;  // 1 .. the modes' level count
  std::string name;
  int envNum = 0;  // 0 sea, 1 green land, 2 desert
  std::string objectives;
  std::string briefing;           // the longer mission text of the pause panel
  std::string instructionSprite;  // picture id shown in the first seconds; "" = the default picture
  int quota = 0;
  glm::vec3 spawnPosition{0};
  float spawnHeading = 0;
  std::vector<LevelPlacement> enemies;
  std::vector<LevelPlacement> targets;
  std::optional<SecondWave> secondWave;
  std::optional<int> timeLimit;  // seconds
  std::optional<glm::vec3> waypoint;

  // Enemies and targets (of both waves) whose destruction counts toward the quota.
  int killable() const;
};

class LevelCatalog {
 public:
  static constexpr const char* kFileName = "levels.json";

  // Reads and checks a file; on failure `error` says which file, level and field, and why.
  static std::optional<LevelCatalog> load_file(const std::filesystem::path& file, std::string& error);
  // The same from text; `source` names it in errors.
  static std::optional<LevelCatalog> parse(const std::string& text, const std::string& source, std::string& error);

  const std::vector<LevelRecord>& levels() const { return levels_; }
  const ModeTable& modes() const { return modes_; }
  const LevelRecord* level(int number) const;
  const LevelPlacement& tutorial_spawn() const { return tutorial_spawn_; }

  static const std::vector<std::string>& aircraft_kinds();
  static const std::vector<std::string>& target_kinds();
  // Targets that float: placed on water at sea level.
  static bool is_ship(const std::string& kind);
  static TerrainHandle environment_terrain(int envNum);  // the ground of that environment
  static const char* environment_scene(int envNum);  // "sea", "green", "desert"

 private:
  ModeTable modes_;
  std::vector<LevelRecord> levels_;
  LevelPlacement tutorial_spawn_;
};

}  // namespace sky
