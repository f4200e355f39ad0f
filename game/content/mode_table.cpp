/*
 * Turns the designer's list of mode records into a checked table and answers lookups on it.
 * Reading takes two passes: the first builds the records in order and sets their opening rules
 * aside, the second resolves each rule's mode id to an index. The first problem found is thrown as
 * a BadField, so a table is returned only when the whole list passes. The lookups scan the records
 * in order and give -1, null or false when nothing matches.
 */
#include "game/content/mode_table.hpp"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/render/sprite_registry.hpp"
#include "game/content/record_reader.hpp"
#include "game/content/sprites/game_sprites.hpp"

namespace sky {
namespace {

using nlohmann::json;

// A missing or null field gives `absent`; a field that is present but malformed throws instead of
// falling back.
glm::vec4 read_colour(const RecordReader& r, const std::string& key, glm::vec4 absent) {
  if (!r.has(key)) return absent;
  const json& v = r.at(key);
  if (!v.is_array() || v.size() != 4 || !std::all_of(v.begin(), v.end(), [](const json& e) {
        return e.is_number() && e.get<double>() >= 0 && e.get<double>() <= 1;
      }))
    throw BadField{r.name(key), "expected [red, green, blue, alpha], each 0 to 1"};
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

// A rule names the mode it watches by id; ids are resolved once every row has been read.
struct PendingRule {
  // An index, not a pointer: the rule is noted before its record joins the table, and the vector
  // may move its records as it grows.
  size_t row;
  bool by_win;  // else by the level list
  std::string field, mode;
  int number;   // the level within the watched mode, or the open levels of its list
};

ModeRecord read_mode(const RecordReader& r, int expected_first, std::vector<PendingRule>& rules, size_t row) {
  ModeRecord m;
  m.id = r.text("id");
  if (m.id.empty()) throw BadField{r.name("id"), "is empty"};
  m.title = r.text("title");
  m.place = r.text("place", false);
  m.mission = r.text("mission");
  m.missionBrief = r.text("missionBrief", false);
  m.picture = r.text("picture", false);
  register_game_sprites();  // the picture is checked against them
  if (!m.picture.empty() && !SpriteRegistry::find(m.picture)) throw BadField{r.name("picture"), "unknown picture \"" + m.picture + "\""};
  // The record's own default colour is passed as the fallback, so a row without a colour keeps it.
  m.colour = read_colour(r, "colour", m.colour);
  m.firstLevel = r.integer("firstLevel", 1, 10000);
  if (m.firstLevel != expected_first)
    throw BadField{r.name("firstLevel"), "modes hold consecutive levels: expected " + std::to_string(expected_first) +
                                             ", found " + std::to_string(m.firstLevel)};
  m.levelCount = r.integer("levelCount", 1, 100);
  m.unlockKey = r.text("unlockKey");
  m.levelsKey = r.text("levelsKey");
  m.advertKey = r.text("advertKey", false);
  m.nextLevelFlags = r.flag("nextLevelFlags", false);
  if (r.has("openedByWin")) {
    RecordReader w(r.at("openedByWin"), r.name("openedByWin"));
    // The field's full path is stored with the rule, because the reader is gone by the time the
    // second pass may have to report an error.
    rules.push_back({row, true, w.name("mode"), w.text("mode"), w.integer("level", 1, 100)});
  }
  if (r.has("openedByList")) {
    RecordReader l(r.at("openedByList"), r.name("openedByList"));
    rules.push_back({row, false, l.name("mode"), l.text("mode"), l.integer("openLevels", 1, 100)});
  }
  return m;
}

}  // namespace

ModeTable ModeTable::read(const json& modes) {
  if (!modes.is_array() || modes.empty()) throw BadField{"modes", "expected a list of mode records"};
  ModeTable t;
  std::vector<PendingRule> rules;
  std::set<std::string> ids, keys;
  int next_first = 1;
  for (size_t i = 0; i < modes.size(); ++i) {
    const RecordReader r(modes[i], "modes[" + std::to_string(i) + "]");
    ModeRecord m = read_mode(r, next_first, rules, i);
    if (!ids.insert(m.id).second) throw BadField{r.name("id"), "\"" + m.id + "\" names two modes"};
    // One set holds the keys of all three fields over all modes, so an unlock key may not equal
    // another mode's levels key either. The pairs copy the strings, which leaves the record free
    // to be moved below.
    for (const auto& [field, key] : {std::pair{"unlockKey", m.unlockKey}, {"levelsKey", m.levelsKey}, {"advertKey", m.advertKey}}) {
      // Only the advert key may be empty, and it then stays out of the set, so several modes can
      // go without one.
      if (key.empty() && std::string(field) == "advertKey") continue;
      if (key.empty()) throw BadField{r.name(field), "is empty"};
      if (!keys.insert(key).second) throw BadField{r.name(field), "store key \"" + key + "\" is used by another mode field"};
    }
    // With first level 1 and 10 levels the next row must start at 11; gaps and overlaps are
    // refused in read_mode.
    next_first = m.lastLevel() + 1;
    t.modes_.push_back(std::move(m));
  }
  // Runs after all rows are in, so a rule may name a mode further down the list.
  for (const PendingRule& p : rules) {
    // The first mode is where a new player starts: it cannot wait for a rule.
    if (p.row == 0) throw BadField{p.field, "the first mode is open from the start and takes no opening rule"};
    auto it = std::find_if(t.modes_.begin(), t.modes_.end(), [&](const ModeRecord& m) { return m.id == p.mode; });
    if (it == t.modes_.end()) throw BadField{p.field, "no mode has the id \"" + p.mode + "\""};
    const int watched = static_cast<int>(it - t.modes_.begin());
    ModeRecord& m = t.modes_[p.row];
    if (p.by_win) {
      if (p.number > it->levelCount)
        throw BadField{p.field, "mode \"" + p.mode + "\" has only " + std::to_string(it->levelCount) + " levels, not " +
                                    std::to_string(p.number)};
      // Turns the level within the watched mode into a campaign level number: level 5 of a mode
      // starting at 11 becomes 15.
      m.openedByWin = ModeRecord::WinRule{watched, it->firstLevel + p.number - 1};
    } else {
      m.openedByList = ModeRecord::ListRule{watched, p.number};
    }
  }
  return t;
}

const ModeRecord* ModeTable::at(int index) const {
  return index >= 0 && index < size() ? &modes_[static_cast<size_t>(index)] : nullptr;
}

// Levels run on from 1 without gaps, so the last level's number is also the total.
int ModeTable::level_count() const { return modes_.empty() ? 0 : modes_.back().lastLevel(); }

int ModeTable::index_of_level(int level) const {
  for (int i = 0; i < size(); ++i)
    if (modes_[static_cast<size_t>(i)].holds(level)) return i;
  return -1;
}

// Matches the exact offset only: a mode starting at level 11 is found by 10, not by 12.
int ModeTable::index_of_offset(int offset) const {
  for (int i = 0; i < size(); ++i)
    if (modes_[static_cast<size_t>(i)].offset() == offset) return i;
  return -1;
}

int ModeTable::index_of_mission(const std::string& mission) const {
  for (int i = 0; i < size(); ++i)
    if (modes_[static_cast<size_t>(i)].mission == mission) return i;
  return -1;
}

bool ModeTable::is_first_level(int level) const {
  const ModeRecord* m = mode_of_level(level);
  return m && m->firstLevel == level;
}

bool ModeTable::records_next_level(int level) const {
  const ModeRecord* m = mode_of_level(level);
  return m && m->nextLevelFlags && level != m->firstLevel;
}

int ModeTable::most_levels() const {
  int n = 0;
  for (const ModeRecord& m : modes_) n = std::max(n, m.levelCount);
  return n;
}

std::string ModeTable::mission_op(int index) { return "Miss" + std::to_string(index + 1); }
std::string ModeTable::mission_panel(int index) { return "Missions" + std::to_string(index + 1); }
std::string ModeTable::lock_mark(int index) { return index > 0 ? "mode" + std::to_string(index + 1) + "Lock" : std::string(); }

}  // namespace sky
