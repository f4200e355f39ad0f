/*
 * Decides which store keys are known, with their type and the value an absent one reads as.
 * find_player_key tries the fixed table, then the flags named by the modes, the numbered families
 * and last the control positions; the first match wins. The table and its index are built once,
 * but mode flags and family limits come from the level content at each lookup. The IntKey methods
 * keep reads at or above a floor and sums within 32 bits.
 */
#include "game/player_data/player_keys.hpp"

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <vector>

#include "engine/core/log.hpp"
#include "game/content/game_content.hpp"

namespace sky {
namespace {

const std::vector<KeyDecl>& table() {
  static const std::vector<KeyDecl> t = [] {
    std::vector<KeyDecl> v;
// The braces refuse a narrowing conversion, so a default that does not fit its type fails to
// compile. Extra arguments of an int row are dropped here.
#define SKY_INT_ROW(id, text, absent, ...) v.push_back({text, PrefType::Int, PrefValue{int32_t{absent}}});
#define SKY_FLOAT_ROW(id, text, absent) v.push_back({text, PrefType::Float, PrefValue{float{absent}}});
#define SKY_TEXT_ROW(id, text, absent) v.push_back({text, PrefType::Text, PrefValue{std::string{absent}}});
    SKY_PLAYER_INT_KEYS(SKY_INT_ROW)
    SKY_PLAYER_FLOAT_KEYS(SKY_FLOAT_ROW)
    SKY_PLAYER_TEXT_KEYS(SKY_TEXT_ROW)
#undef SKY_INT_ROW
#undef SKY_FLOAT_ROW
#undef SKY_TEXT_ROW
    return v;
  }();
  return t;
}

// Maps a name to its row position. If a name were listed twice, emplace would keep the first row.
const std::unordered_map<std::string, size_t>& index() {
  static const std::unordered_map<std::string, size_t> m = [] {
    std::unordered_map<std::string, size_t> out;
    for (size_t i = 0; i < table().size(); ++i) out.emplace(table()[i].name, i);
    return out;
  }();
  return m;
}

// The spelling is part of the stored key, as in "FireX", so changing a name here orphans saved
// positions. Lookups compare names only, not numbers.
constexpr ControlName kControls[] = {
    {"Fire", 1},    {"Zoom", 2}, {"GunChange", 3}, {"GunPickup", 4}, {"GunDrop", 5},  {"Jump", 6},
    {"Movement", 7}, {"Reload", 8}, {"Run", 9},     {"Crouch", 10},   {"Gernade", 11},
};

constexpr int kRewardedShopAmounts[] = {1000, 1500, 2500, 10000};

// The number a family key ends with, if its suffix is the plain decimal text of a number
// (no sign, no leading zeros), so that "jet01" or "jet+1" are not mistaken for "jet1".
std::optional<int> number_after(const std::string& key, std::string_view prefix) {
  if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  std::string_view digits(key.data() + prefix.size(), key.size() - prefix.size());
  // A lone zero passes: "jet0" gives 0, while "jet00" is refused.
  if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
  int n = 0;
  // Parsing stops at the first non-digit, so `end` falls short for "jet1x", and a number too big
  // for int returns an error. The minus needs its own test: "jet-0" would otherwise parse as 0 and
  // be accepted.
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc{} || end != digits.data() + digits.size() || digits[0] == '-') return std::nullopt;
  return n;
}

// Keys that share a prefix and differ in their number; `accepts` says which numbers belong.
struct Family {
  const char* prefix;
  PrefType type;
  bool (*accepts)(int n);
};

// Called from inside the lambdas below, so building kFamilies at start-up does not touch the level
// content.
const ModeTable& modes() { return GameContent::levels().modes(); }

// The highest level-number key a save may hold: the seventh-day reward once wrote the stored mode
// offset + 1 .. + 24, so saves from then can hold keys up to 40; they stay valid.
constexpr int kHighestOldLevelNumberKey = 40;

// The empty prefix covers keys that are only a number: with 24 levels they run from 1 to 40, with
// 60 levels from 1 to 60.
const Family kFamilies[] = {
    {"", PrefType::Int, [](int n) { return n >= 1 && n <= std::max(kHighestOldLevelNumberKey, modes().level_count()); }},
    {"jet", PrefType::Int, [](int n) { return n >= 0; }},
    {"miss", PrefType::Int, [](int n) { return n >= 1 && n <= modes().size(); }},
    {"level", PrefType::Int, [](int n) { return modes().records_next_level(n); }},
    {"rewardedShop", PrefType::Int,
     [](int n) { return std::find(std::begin(kRewardedShopAmounts), std::end(kRewardedShopAmounts), n) !=
                        std::end(kRewardedShopAmounts); }},
    {"Customized", PrefType::Text, [](int n) { return n >= 1 && n <= 11; }},
};

PrefValue absent_of(PrefType t) {
  switch (t) {
    case PrefType::Int: return int32_t{0};
    case PrefType::Float: return 0.0f;
    case PrefType::Text: return std::string{};
  }
  return int32_t{0};
}

// The flags each mode names, in table order.
std::vector<KeyDecl> mode_keys() {
  // An empty name means the mode has no such flag and adds no row.
  std::vector<KeyDecl> out;
  for (const ModeRecord& m : modes().modes())
    for (const std::string* key : {&m.unlockKey, &m.levelsKey, &m.advertKey})
      if (!key->empty()) out.push_back({*key, PrefType::Int, int32_t{0}});
  return out;
}

}  // namespace

// Only the returned value is raised, not the stored one: with a floor of 0, a stored -5 reads as
// 0.
int32_t IntKey::get(const PreferenceStore& s) const {
  const int32_t v = s.get_int(name, absent);
  if (v >= floor) return v;
  Log::once(std::string("int-floor:") + name, std::string("stored \"") + name + "\" is " + std::to_string(v) +
                                                  ", below its least value " + std::to_string(floor) + ": reading " +
                                                  std::to_string(floor));
  return floor;
}

int32_t IntKey::add(PreferenceStore& s, int64_t amount) const {
  constexpr int64_t kMost = std::numeric_limits<int32_t>::max(), kLeast = std::numeric_limits<int32_t>::min();
  // Summing in 64 bits lets the clamp see the true total: 2147483000 + 1000 is kept as 2147483647.
  // The sum starts from the floored reading, not the raw stored number.
  const int64_t sum = int64_t{get(s)} + amount;
  const int64_t kept = std::clamp(sum, kLeast, kMost);
  if (kept != sum)
    Log::once(std::string("int-saturated:") + name, std::string("\"") + name + "\" would pass " +
                                                        std::to_string(kept) + ", the most the store holds: it stays there");
  set(s, static_cast<int32_t>(kept));
  return static_cast<int32_t>(kept);
}

// These builders write plain decimal without padding, the form number_after accepts: 3 becomes "3"
// here and "level3" in next_level_key.
std::string level_key(int number) { return std::to_string(number); }
std::string jet_key(int index) { return "jet" + std::to_string(index); }
std::string miss_key(int mission) { return "miss" + std::to_string(mission); }
std::string next_level_key(int number) { return "level" + std::to_string(number); }
std::string rewarded_shop_key(int amount) { return "rewardedShop" + std::to_string(amount); }
std::string customized_key(int number) { return "Customized" + std::to_string(number); }
std::string control_position_key(const std::string& control_name, char axis) { return control_name + axis; }

std::span<const ControlName> control_names() { return kControls; }

// Lists the fixed rows and mode flags only; numbered families and control positions are known just
// to find_player_key.
std::vector<KeyDecl> player_key_table() {
  std::vector<KeyDecl> out = table();
  for (KeyDecl& k : mode_keys()) out.push_back(std::move(k));
  return out;
}

std::optional<KeyDecl> find_player_key(const std::string& key) {
  // The fixed table goes first so that a row's declared default wins over the plain zero a family
  // would give.
  if (auto it = index().find(key); it != index().end()) return table()[it->second];
  for (const KeyDecl& k : mode_keys())
    if (k.name == key) return k;
  for (const Family& f : kFamilies) {
    if (auto n = number_after(key, f.prefix); n && f.accepts(*n)) return KeyDecl{key, f.type, absent_of(f.type)};
  }
  // At least one character must remain before the axis letter. "JumpY" is a Float key; "JumpW" is
  // unknown.
  if (key.size() > 1) {
    const char axis = key.back();
    if (axis == 'X' || axis == 'Y' || axis == 'Z') {
      const std::string_view control(key.data(), key.size() - 1);
      for (const ControlName& c : kControls) {
        if (control == c.name) return KeyDecl{key, PrefType::Float, 0.0f};
      }
    }
  }
  return std::nullopt;
}

// None means an unknown key, which differs from a known key whose default is 0.
std::optional<PrefValue> registry_default(const std::string& key) {
  if (auto decl = find_player_key(key)) return decl->absent;
  return std::nullopt;
}

}  // namespace sky
