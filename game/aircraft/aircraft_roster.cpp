/*
 * Turns JSON text into the stats of the player's and the enemy aircraft, checking types and ranges
 * on the way. load reads the file and hands its text to parse, which walks the document with one
 * Reader. The read_ functions fill a struct field by field, and the error string they share
 * through the Reader turns the rest of the walk into no-ops once something has failed, so a roster
 * comes back whole or not at all. current fills a single process-wide slot on first use, falling
 * back to built_in, and set_current replaces what the slot holds.
 */
#include "game/aircraft/aircraft_roster.hpp"

#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/asset_directory.hpp"
#include "engine/core/json_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"
#include "game/content/meshes/aircraft_layout.hpp"

namespace sky {
namespace {

using nlohmann::json;

// Reads one object's fields, remembering the first problem with the path of the field.
class Reader {
 public:
  // The error string belongs to the caller and doubles as the state: empty means no problem so
  // far. It must be empty at the start and outlive the Reader.
  Reader(std::string& error, std::string source) : error_(error), source_(std::move(source)) {}
  bool ok() const { return error_.empty(); }

  void fail(const std::string& path, const std::string& why) {
    // Later failures are dropped so the message names the earliest one. A gun damage of 0 in the
    // third aircraft is reported at player[2].gun.damage as "must be between 1 and 100000, is 0".
    if (error_.empty()) error_ = source_ + ": " + path + ": " + why;
  }

  // A number in [lo, hi]; absent keeps the default.
  template <class T>
  void number(const json& o, const std::string& path, const char* key, T& out, double lo, double hi) {
    // Only a missing key keeps the default; a key set to null counts as given and fails the type
    // check below.
    if (!ok() || !o.contains(key)) return;
    const json& v = o.at(key);
    const std::string p = path + "." + key;
    if (!v.is_number()) return fail(p, "must be a number");
    const double d = v.get<double>();
    // Checking the range first also makes the integer cast below fit: the largest bound passed for
    // an integer field is 1000000000, within a 32-bit int.
    if (d < lo || d > hi) return fail(p, "must be between " + trim(lo) + " and " + trim(hi) + ", is " + trim(d));
    if constexpr (std::is_integral_v<T>) {
      // A number written with a decimal point is refused even if its value is whole: a magazine of
      // 50 passes, 50.0 does not.
      if (!v.is_number_integer()) return fail(p, "must be a whole number");
      out = static_cast<T>(v.get<long long>());
    } else {
      out = static_cast<T>(d);
    }
  }

  void text(const json& o, const std::string& path, const char* key, std::string& out, bool required) {
    if (!ok()) return;
    if (!o.contains(key)) {
      if (required) fail(path + "." + key, "is missing");
      return;
    }
    if (!o.at(key).is_string() || o.at(key).get<std::string>().empty())
      return fail(path + "." + key, "must be a non-empty text");
    out = o.at(key).get<std::string>();
  }

  void flag(const json& o, const std::string& path, const char* key, bool& out) {
    if (!ok() || !o.contains(key)) return;
    if (!o.at(key).is_boolean()) return fail(path + "." + key, "must be true or false");
    out = o.at(key).get<bool>();
  }

  const json* object(const json& o, const std::string& path, const char* key, bool required) {
    if (!ok()) return nullptr;
    if (!o.contains(key)) {
      if (required) fail(path + "." + key, "is missing");
      return nullptr;
    }
    if (!o.at(key).is_object()) {
      fail(path + "." + key, "must be an object");
      return nullptr;
    }
    // The pointer leads into the parsed document and is valid only as long as that document lives.
    return &o.at(key);
  }

 private:
  static std::string trim(double d) {
    std::ostringstream s;
    // Default stream formatting keeps six significant digits, so a bound of 0.001 prints as it is
    // and 100000000 prints as 1e+08.
    s << d;
    return s.str();
  }
  std::string& error_;
  std::string source_;
};

void read_flight(Reader& r, const json& o, const std::string& p, FlightStats& f) {
  r.number(o, p, "roll_limit", f.roll_limit, 0.01, 10);
  r.number(o, p, "pitch_limit", f.pitch_limit, 0.01, 10);
  r.number(o, p, "roll_speed", f.roll_speed, 1, 720);
  r.number(o, p, "pitch_speed", f.pitch_speed, 1, 720);
  r.number(o, p, "yaw_speed", f.yaw_speed, 0, 720);
  r.number(o, p, "bank_turn_rate", f.bank_turn_rate, 0, 360);
  r.number(o, p, "max_bank", f.max_bank, 1, 89);
  r.number(o, p, "max_pitch", f.max_pitch, 1, 89);
  r.number(o, p, "forward_speed", f.forward_speed, 0, 400);
  r.number(o, p, "min_altitude", f.min_altitude, 0, 500);
  r.number(o, p, "max_altitude", f.max_altitude, 10, 5000);
  // Compares the values after defaults have been applied, so it also holds when the file gives
  // just one of the two. Each can be in its own range and still fail together, as with 100 for
  // both.
  if (r.ok() && f.max_altitude <= f.min_altitude) r.fail(p + ".max_altitude", "must be above min_altitude");
}

void read_gun(Reader& r, const json& o, const std::string& p, GunStats& g) {
  r.number(o, p, "damage", g.damage, 1, 100000);
  r.number(o, p, "fire_rate", g.fire_rate, 0.001, 60);
  r.number(o, p, "magazine", g.magazine, 1, 1000000);
  r.number(o, p, "reserve", g.reserve, 0, 100000000);
  r.number(o, p, "reload_time", g.reload_time, 0, 600);
  r.number(o, p, "projectile_speed", g.projectile_speed, 1, 5000);
  r.number(o, p, "spread_deg", g.spread_deg, 0, 45);
  r.number(o, p, "range", g.range, 1, 20000);
}

void read_missiles(Reader& r, const json& o, const std::string& p, MissileStats& m) {
  r.number(o, p, "damage", m.damage, 1, 100000);
  r.number(o, p, "fire_rate", m.fire_rate, 0.001, 60);
  r.number(o, p, "magazine", m.magazine, 1, 1000000);
  r.number(o, p, "reserve", m.reserve, 0, 100000000);
  r.number(o, p, "reload_time", m.reload_time, 0, 600);
  r.number(o, p, "projectile_speed", m.projectile_speed, 1, 5000);
  r.number(o, p, "turn_rate_deg", m.turn_rate_deg, 0, 1080);
  r.number(o, p, "blast_radius", m.blast_radius, 0, 500);
  r.number(o, p, "lock_distance", m.lock_distance, 1, 20000);
  r.number(o, p, "lock_angle_deg", m.lock_angle_deg, 0.1, 90);
  r.number(o, p, "time_to_lock", m.time_to_lock, 0, 60);
}

AircraftStats read_aircraft(Reader& r, const json& o, const std::string& p) {
  // Whatever the file omits keeps the default of the struct, not the value from built_in: an enemy
  // helicopter without a "gun" object gets damage 10, not 2.
  AircraftStats a;
  if (!o.is_object()) {
    r.fail(p, "must be an object");
    return a;
  }
  r.text(o, p, "id", a.id, true);
  r.text(o, p, "name", a.name, true);
  std::string kind;
  r.text(o, p, "kind", kind, true);
  if (r.ok() && kind != "helicopter" && kind != "jet") r.fail(p + ".kind", "must be \"helicopter\" or \"jet\", is \"" + kind + "\"");
  // After a failed read kind may be empty and this gives false; that does no harm because parse
  // discards the aircraft once an error is set.
  a.helicopter = kind == "helicopter";
  r.number(o, p, "price", a.price, 0, 1000000000);
  r.number(o, p, "hit_points", a.hit_points, 1, 1000000);
  r.flag(o, p, "has_missiles", a.has_missiles);
  if (const json* f = r.object(o, p, "flight", false)) read_flight(r, *f, p + ".flight", a.flight);
  if (const json* g = r.object(o, p, "gun", false)) read_gun(r, *g, p + ".gun", a.gun);
  if (const json* m = r.object(o, p, "missiles", false)) read_missiles(r, *m, p + ".missiles", a.missiles);
  return a;
}

// Holds null until current or set_current fills it; both go through this one slot.
std::unique_ptr<AircraftRoster>& current_slot() {
  static std::unique_ptr<AircraftRoster> r;
  return r;
}

}  // namespace

std::optional<AircraftRoster> AircraftRoster::parse(const std::string& text, const std::string& source, std::string& error) {
  // The Reader takes a non-empty string for an earlier failure and would skip every field, so text
  // left by a previous call has to go.
  error.clear();
  auto parsed = parse_json_text(text, source, error);
  if (!parsed) return std::nullopt;
  const json& doc = *parsed;
  Reader r(error, source);
  if (!doc.is_object()) {
    r.fail("(top)", "must be an object with \"player\", \"enemy_helicopter\" and \"enemy_jet\"");
    return std::nullopt;
  }
  AircraftRoster roster = built_in();
  if (!doc.contains("player") || !doc.at("player").is_array()) {
    r.fail("player", "must be a list of the hangar's aircraft");
    return std::nullopt;
  }
  const json& list = doc.at("player");
  if (list.size() != static_cast<size_t>(kPlayerAircraftCount)) {
    r.fail("player", "must list exactly " + std::to_string(kPlayerAircraftCount) + " aircraft, lists " +
                         std::to_string(list.size()));
    return std::nullopt;
  }
  // Without this the aircraft from built_in would stay in front and the file's entries would land
  // after them, at the wrong hangar indices.
  roster.player.clear();
  for (size_t i = 0; i < list.size() && r.ok(); ++i) {
    const std::string p = "player[" + std::to_string(i) + "]";
    AircraftStats a = read_aircraft(r, list[i], p);
    const bool should_be_heli = static_cast<int>(i) < kPlayerHelicopterCount;
    // Position decides the type, so entries cannot be reordered freely: a helicopter listed at
    // index 6 is refused because that place is a jet's.
    if (r.ok() && a.helicopter != should_be_heli)
      r.fail(p + ".kind", std::string("hangar index ") + std::to_string(i) + " is a " + (should_be_heli ? "helicopter" : "jet"));
    roster.player.push_back(std::move(a));
  }
  for (const char* key : {"enemy_helicopter", "enemy_jet"}) {
    if (!r.ok()) break;
    if (!doc.contains(key)) {
      r.fail(key, "is missing");
      break;
    }
    // The same reader serves both enemies; the key then picks which member receives the result.
    AircraftStats a = read_aircraft(r, doc.at(key), key);
    (std::string(key) == "enemy_jet" ? roster.enemy_jet : roster.enemy_helicopter) = std::move(a);
  }
  if (!r.ok()) return std::nullopt;
  return roster;
}

std::optional<AircraftRoster> AircraftRoster::load(const std::string& path, std::string& error) {
  auto text = read_text_file(path);
  if (!text) {
    error = path + ": cannot be opened";
    return std::nullopt;
  }
  // The path serves as the source name, so messages about a bad field begin with the file.
  return parse(*text, path, error);
}

AircraftRoster AircraftRoster::built_in() {
  AircraftRoster r;
  // Needs one name per aircraft: if the count grew without the list, the remaining pointers would
  // be null and could not be assigned to a string.
  const char* names[kPlayerAircraftCount] = {"Hornet", "Kestrel", "Warden", "Viper", "Mantis", "Typhoon", "Falcon", "Raptor"};
  for (int i = 0; i < kPlayerAircraftCount; ++i) {
    AircraftStats a;
    a.name = names[i];
    a.id = a.name;
    for (char& c : a.id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    a.helicopter = i < kPlayerHelicopterCount;
    // Price, hit points and gun damage rise with the index. Index 3 costs 12000 with 420 hit
    // points and damage 9, as 3 / 2 rounds down to 1; index 0 costs nothing.
    a.price = i * 4000;
    a.hit_points = 300 + 40 * i;
    a.gun.damage = 8 + i / 2;
    if (!a.helicopter) {
      a.flight.roll_speed = 150;
      a.flight.bank_turn_rate = 58;
      a.flight.max_bank = 80;
      a.flight.min_altitude = 12;
    }
    r.player.push_back(a);
  }
  r.enemy_helicopter.id = "enemy_helicopter";
  r.enemy_helicopter.name = "Enemy helicopter";
  r.enemy_helicopter.hit_points = 60;
  r.enemy_helicopter.has_missiles = false;
  // The values follow the declaration order of GunStats, from damage to range, so reordering its
  // fields changes what these numbers mean.
  r.enemy_helicopter.gun = {2, 0.25f, 30, 100000, 2, 420, 3.5f, 500};
  // Copies the finished helicopter, including has_missiles = false, so this must stay after the
  // helicopter's setup and before the jet's own values.
  r.enemy_jet = r.enemy_helicopter;
  r.enemy_jet.id = "enemy_jet";
  r.enemy_jet.name = "Enemy jet";
  r.enemy_jet.helicopter = false;
  r.enemy_jet.hit_points = 90;
  r.enemy_jet.gun = {4, 0.12f, 40, 100000, 2, 520, 1.2f, 600};
  r.enemy_jet.flight.roll_speed = 110;
  r.enemy_jet.flight.pitch_speed = 40;
  r.enemy_jet.flight.forward_speed = 55;
  r.enemy_jet.flight.min_altitude = 25;
  r.enemy_jet.flight.max_pitch = 35;
  return r;
}

const AircraftRoster& AircraftRoster::current() {
  auto& slot = current_slot();
  if (!slot) {
    std::string error;
    auto loaded = load((AssetDirectory::get() / "aircraft.json").string(), error);
    if (!loaded) {
      Log::error("aircraft roster: " + error + "; using the built-in aircraft");
      loaded = built_in();
    }
    // The fallback is stored like a loaded roster, so later calls neither retry the file nor log
    // again.
    slot = std::make_unique<AircraftRoster>(std::move(*loaded));
  }
  return *slot;
}

// Destroys the previous roster, so references obtained earlier from current or player_aircraft
// must not be used afterwards. Called before the first current, it keeps the file from being
// loaded at all.
void AircraftRoster::set_current(AircraftRoster roster) { current_slot() = std::make_unique<AircraftRoster>(std::move(roster)); }

const AircraftStats& AircraftRoster::player_aircraft(int index) const {
  if (player.empty()) {
    // Static so that the returned reference stays valid after the call.
    static const AircraftRoster fallback = built_in();
    return fallback.player[0];
  }
  // With eight aircraft, both -1 and 8 give aircraft 0.
  return player[index >= 0 && index < static_cast<int>(player.size()) ? index : 0];
}

}  // namespace sky
