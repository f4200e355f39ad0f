/*
 * Turns the text of the level file into a catalog of checked records, or into one error message
 * for the first problem found. `parse` reads the modes first, because their level count bounds the
 * records, then passes each record to `read_level`, which hands the placements to the aircraft and
 * target readers. These helpers report a problem by throwing BadField, and `parse` catches it and
 * adds the source and level. Positions are checked against the terrain of the level's environment,
 * so `envNum` has to be read before any of them.
 */
#include "game/content/level_catalog.hpp"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.hpp"
#include "engine/core/text_file.hpp"
#include "engine/render/sprite_registry.hpp"
#include "game/content/enemy_kind.hpp"
#include "game/content/record_reader.hpp"
#include "game/content/sprites/game_sprites.hpp"
#include "game/content/terrains/game_terrains.hpp"
#include "game/shared/scene_names.hpp"

namespace sky {
namespace {

using nlohmann::json;
using Reader = RecordReader;

// Aircraft start and fly this high above the ground at least, so none spawns inside a hill.
constexpr float kMinClearance = 25;

LevelPlacement read_aircraft(const Reader& r, TerrainHandle env) {
  LevelPlacement p;
  p.kind = r.text("kind");
  const auto& kinds = LevelCatalog::aircraft_kinds();
  if (std::find(kinds.begin(), kinds.end(), p.kind) == kinds.end())
    throw BadField{r.name("kind"), "unknown aircraft \"" + p.kind + "\" (known: " + join_names(kinds) + ")"};
  p.position = r.point("position", false);
  // Where the terrain lies below the sea, height is measured from the surface instead. With ground
  // at 40 m, above sea level, a y of 64 is refused and 65 passes.
  const float ground = std::max(terrain_height(env, p.position.x, p.position.z), kSeaLevel);
  if (p.position.y < ground + kMinClearance)
    throw BadField{r.name("position"), "is only " + Reader::fmt(p.position.y - ground) + " m above the ground (at least " +
                                           Reader::fmt(kMinClearance) + ")"};
  p.heading = r.number("heading", -360, 360, 0.0f);
  p.patrolRadius = r.number("patrolRadius", 0, 2000, 0.0f);
  return p;
}

// The kind decides which surface is allowed: ships need water and everything else needs land, so
// the kind is checked before the position.
LevelPlacement read_target(const Reader& r, TerrainHandle env) {
  LevelPlacement p;
  p.kind = r.text("kind");
  const auto& kinds = LevelCatalog::target_kinds();
  if (std::find(kinds.begin(), kinds.end(), p.kind) == kinds.end())
    throw BadField{r.name("kind"), "unknown target \"" + p.kind + "\" (known: " + join_names(kinds) + ")"};
  p.position = r.point("position", true);
  const bool water = terrain_is_water(env, p.position.x, p.position.z);
  if (LevelCatalog::is_ship(p.kind) && !water) throw BadField{r.name("position"), "a " + p.kind + " must be placed on water"};
  if (!LevelCatalog::is_ship(p.kind) && water) throw BadField{r.name("position"), "a " + p.kind + " must be placed on land"};
  // Replaces whatever y the point carried, so a target rests on the terrain or on the sea surface.
  p.position.y = water ? kSeaLevel : terrain_height(env, p.position.x, p.position.z);
  p.heading = r.number("heading", -360, 360, 0.0f);
  p.isPlayer = r.flag("isPlayer", false);
  return p;
}

// Reads an optional list by calling `fn` on each element; a missing key gives an empty list. The
// index goes into the element's name, so an error in the third entry points at "[2]".
template <class Fn>
std::vector<LevelPlacement> read_list(const Reader& r, const std::string& key, Fn fn, TerrainHandle env) {
  std::vector<LevelPlacement> out;
  if (!r.has(key)) return out;
  const json& a = r.at(key);
  if (!a.is_array()) throw BadField{r.name(key), "expected a list"};
  for (size_t i = 0; i < a.size(); ++i) out.push_back(fn(Reader(a[i], r.name(key) + "[" + std::to_string(i) + "]"), env));
  return out;
}

// Every aircraft counts, but targets on the player's side do not. Three enemies and four targets,
// one of them the player's, give 3 + 3 = 6.
int count_killable(const std::vector<LevelPlacement>& enemies, const std::vector<LevelPlacement>& targets) {
  return static_cast<int>(enemies.size() + std::count_if(targets.begin(), targets.end(), [](auto& t) { return !t.isPlayer; }));
}

// Reads one record, where `index` is its zero-based place in the list. The order matters: the
// terrain comes before the placements, the first wave before the kill trigger that is checked
// against it, and both waves before the quota.
LevelRecord read_level(const json& j, int index, int level_count) {
  Reader r(j, "");
  LevelRecord l;
  l.number = r.integer("number", 1, level_count);
  // Keeps number equal to index + 1, which `level()` relies on to find a record by position. This
  // also rules out duplicates and gaps.
  if (l.number != index + 1)
    throw BadField{"number", "levels must be listed in order: expected " + std::to_string(index + 1) + ", found " + std::to_string(l.number)};
  l.name = r.text("name");
  l.envNum = r.integer("envNum", 0, 2);
  const TerrainHandle env = LevelCatalog::environment_terrain(l.envNum);
  l.objectives = r.text("objectives");
  l.briefing = r.text("briefing", false);
  l.instructionSprite = r.text("instructionSprite", false);
  register_game_sprites();  // the instruction picture is checked against them
  if (!l.instructionSprite.empty() && !SpriteRegistry::find(l.instructionSprite))
    throw BadField{"instructionSprite", "unknown picture \"" + l.instructionSprite + "\""};
  l.quota = r.integer("quota", 0, 1000);
  {
    Reader s(r.at("spawn"), "spawn");
    l.spawnPosition = s.point("position", false);
    // The same clearance rule as for aircraft, so the player does not start inside a hill or under
    // the sea.
    const float ground = std::max(terrain_height(env, l.spawnPosition.x, l.spawnPosition.z), kSeaLevel);
    if (l.spawnPosition.y < ground + kMinClearance)
      throw BadField{s.name("position"), "is only " + Reader::fmt(l.spawnPosition.y - ground) + " m above the ground"};
    l.spawnHeading = s.number("heading", -360, 360, 0.0f);
  }
  l.enemies = read_list(r, "enemies", read_aircraft, env);
  l.targets = read_list(r, "targets", read_target, env);
  if (r.has("secondWave")) {
    Reader w(r.at("secondWave"), "secondWave");
    SecondWave wave;
    wave.objectives = w.text("objectives");
    Reader t(w.at("trigger"), "secondWave.trigger");
    const std::string kind = t.text("kind");
    // Only the fields of the chosen kind are read; the others keep their WaveTrigger defaults.
    if (kind == "kills") {
      wave.trigger.kind = WaveTrigger::Kind::Kills;
      wave.trigger.kills = t.integer("count", 1, 1000);
      // Only the first wave counts, since the second appears after the trigger fires and cannot
      // help to fire it. With 6 killable in the first wave, a count of 7 could never be reached
      // and is refused.
      const int first = count_killable(l.enemies, l.targets);
      if (wave.trigger.kills > first)
        throw BadField{t.name("count"), "needs " + std::to_string(wave.trigger.kills) + " kills but the first wave has only " +
                                            std::to_string(first)};
    } else if (kind == "time") {
      wave.trigger.kind = WaveTrigger::Kind::Time;
      wave.trigger.seconds = t.number("seconds", 0, 3600);
    } else if (kind == "zone") {
      wave.trigger.kind = WaveTrigger::Kind::Zone;
      wave.trigger.position = t.point("position", false);
      wave.trigger.radius = t.number("radius", 1, 3000);
    } else {
      throw BadField{t.name("kind"), "unknown trigger \"" + kind + "\" (known: kills, time, zone)"};
    }
    wave.enemies = read_list(w, "enemies", read_aircraft, env);
    wave.targets = read_list(w, "targets", read_target, env);
    if (wave.enemies.empty() && wave.targets.empty()) throw BadField{"secondWave", "has neither enemies nor targets"};
    l.secondWave = std::move(wave);
  }
  if (r.has("timeLimit")) l.timeLimit = r.integer("timeLimit", 10, 3600);
  if (r.has("waypoint")) l.waypoint = r.point("waypoint", false);
  // Tested last because killable() includes the second wave, stored just above. With 6 killable in
  // the first wave and 4 in the second, a quota of 10 passes and 11 is an error.
  if (l.quota > l.killable())
    throw BadField{"quota", "is " + std::to_string(l.quota) + " but only " + std::to_string(l.killable()) +
                                " enemies and targets can be destroyed"};
  return l;
}

}  // namespace

int LevelRecord::killable() const {
  int n = count_killable(enemies, targets);
  if (secondWave) n += count_killable(secondWave->enemies, secondWave->targets);
  return n;
}

namespace {
// Splits the enemy kind table in two by its `flies` flag, keeping the table's order. A kind added
// to the table is therefore accepted by one of the two placement readers, and listed in its error
// text, without a change here.
std::vector<std::string> kind_names(bool flying) {
  std::vector<std::string> out;
  for (const auto& k : kEnemyKinds)
    if (k.flies == flying) out.emplace_back(k.name);
  return out;
}
}  // namespace

// Built on the first call and kept for the rest of the program, so callers may hold on to the
// reference.
const std::vector<std::string>& LevelCatalog::aircraft_kinds() {
  static const std::vector<std::string> k = kind_names(true);
  return k;
}

const std::vector<std::string>& LevelCatalog::target_kinds() {
  static const std::vector<std::string> k = kind_names(false);
  return k;
}

// An unknown name gives false rather than an error; `read_target` has already refused such names
// before it asks.
bool LevelCatalog::is_ship(const std::string& kind) {
  const auto k = enemy_kind_from_name(kind);
  return k && enemy_kind_info(*k).floats;
}

// Any other number gives a default handle. The cases must stay in step with `environment_scene`
// and with the 0 to 2 range that `read_level` accepts.
TerrainHandle LevelCatalog::environment_terrain(int envNum) {
  switch (envNum) {
    case 0: return terrain(GameTerrain::Sea);
    case 1: return terrain(GameTerrain::Green);
    case 2: return terrain(GameTerrain::Desert);
  }
  return {};
}

const char* LevelCatalog::environment_scene(int envNum) {
  switch (envNum) {
    case 0: return scene_names::kSea;
    case 1: return scene_names::kGreen;
    case 2: return scene_names::kDesert;
  }
  return "";
}

// Levels are numbered from 1, so level 3 is element 2; 0, negative numbers and numbers past the
// end give null. The pointer goes into this catalog's own vector and must not outlive it.
const LevelRecord* LevelCatalog::level(int number) const {
  if (number < 1 || number > static_cast<int>(levels_.size())) return nullptr;
  return &levels_[static_cast<size_t>(number - 1)];
}

std::optional<LevelCatalog> LevelCatalog::load_file(const std::filesystem::path& file, std::string& error) {
  auto text = read_text_file(file);
  if (!text) {
    error = file.string() + ": cannot be opened";
    return std::nullopt;
  }
  return parse(*text, file.string(), error);
}

// All or nothing: the catalog is filled locally and returned only if every check passes, so a
// caller never sees part of a campaign.
std::optional<LevelCatalog> LevelCatalog::parse(const std::string& text, const std::string& source, std::string& error) {
  auto parsed = parse_json_text(text, source, error);
  if (!parsed) return std::nullopt;
  const json& root = *parsed;
  LevelCatalog cat;
  // Declared outside the try block so that the handlers can still read it. It is moved along
  // before each part is read, and so tells where the failure happened.
  std::string where = source;
  try {
    if (!root.is_object()) throw BadField{"(file)", "expected an object with \"levels\""};
    if (root.contains("tutorialSpawn")) {
      where = source + ": tutorialSpawn";
      Reader s(root.at("tutorialSpawn"), "");
      cat.tutorial_spawn_.position = s.point("position", false);
      cat.tutorial_spawn_.heading = s.number("heading", -360, 360, 0.0f);
    }
    where = source;
    if (!root.contains("modes")) throw BadField{"modes", "missing"};
    cat.modes_ = ModeTable::read(root.at("modes"));
    const int level_count = cat.modes_.level_count();
    if (!root.contains("levels") || !root.at("levels").is_array()) throw BadField{"levels", "expected a list of level records"};
    const json& levels = root.at("levels");
    for (size_t i = 0; i < levels.size(); ++i) {
      where = source + ": level " + std::to_string(i + 1);
      // The record has not been checked yet, so the types are tested before the name is taken. A
      // record without a usable name is still identified by its number.
      if (levels[i].is_object() && levels[i].contains("name") && levels[i].at("name").is_string())
        where += " (\"" + levels[i].at("name").get<std::string>() + "\")";
      cat.levels_.push_back(read_level(levels[i], static_cast<int>(i), level_count));
    }
    where = source;
    // Catches lists that are too short. A surplus record fails earlier, in `read_level`: with 5
    // levels in the modes, a sixth would need a number that is both 6 and at most 5.
    if (cat.levels_.size() != static_cast<size_t>(level_count))
      throw BadField{"levels", "expected " + std::to_string(level_count) + " level records (the modes' levels), found " +
                                   std::to_string(cat.levels_.size())};
  } catch (const BadField& b) {
    error = where + ": field \"" + b.field + "\": " + b.reason;
    return std::nullopt;
  } catch (const json::exception& e) {
    // Errors thrown by the JSON library itself, such as a value of the wrong type, become the same
    // kind of message instead of escaping to the caller.
    error = where + ": " + e.what();
    return std::nullopt;
  }
  return cat;
}

}  // namespace sky
