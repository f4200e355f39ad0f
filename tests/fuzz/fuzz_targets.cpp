/*
 * Feeds arbitrary bytes to the program's parsers, stores and script runner and returns either
 * nothing or a sentence saying which promise was broken. Refusing bad input is a valid outcome;
 * what counts is how it is refused, or whether accepted data survives a round trip. The targets
 * that need files work in subfolders of one temporary directory shared by all inputs, so each must
 * replace what the previous input left. seeds_for supplies well-formed starting inputs by target
 * name, and dictionary supplies awkward fragments to mix into them.
 */
#include "tests/fuzz/fuzz_targets.hpp"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "backends/sdl_gl/input_settings.hpp"
#include "backends/sqlite/sqlite_preference_store.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/local_remote_config.hpp"
#include "engine/platform/local_services.hpp"
#include "engine/platform/locale_date_format.hpp"
#include "engine/scenario/scenario_runner.hpp"
#include "game/aircraft/aircraft_roster.hpp"
#include "game/content/environment_catalog.hpp"
#include "game/content/game_content.hpp"
#include "game/content/level_catalog.hpp"
#include "tests/platform/temp_dir.hpp"
#include "tests/support/scenario_gauge.hpp"

namespace sky::fuzz {
namespace {

namespace fs = std::filesystem;

// The loaders log what they refuse; thousands of refusals a second need not reach the terminal.
struct QuietLog {
  // The sink is shared by the whole process, so the silence covers everything logged until the
  // guard's scope ends, and the destructor then puts an empty sink in its place.
  QuietLog() { Log::set_sink([](LogLevel, std::string_view) {}); }
  ~QuietLog() { Log::set_sink({}); }
};

// rfind with position 0 tests only the start of the text: an error beginning with "levels.json"
// passes, while one that mentions the file later on is reported.
Problem refused_clearly(bool loaded, const std::string& error, const std::string& source) {
  if (loaded) return std::nullopt;
  if (error.rfind(source, 0) != 0) return "refused without naming the file: \"" + error + "\"";
  return std::nullopt;
}

const fs::path& scratch() {
  // Created at first use and kept until the process ends, so thousands of inputs share one
  // directory.
  static const test::TempDir dir;
  return dir.path();
}

}  // namespace

Problem level_catalog(const std::string& text) {
  QuietLog quiet;
  std::string error;
  const bool ok = LevelCatalog::parse(text, "levels.json", error).has_value();
  return refused_clearly(ok, error, "levels.json");
}

// The parsed catalogue itself is thrown away: an accepted text passes without a look at its
// contents.
Problem environment_catalog(const std::string& text) {
  QuietLog quiet;
  std::string error;
  const bool ok = EnvironmentCatalog::parse(text, "environments.json", error).has_value();
  return refused_clearly(ok, error, "environments.json");
}

Problem aircraft_roster(const std::string& text) {
  QuietLog quiet;
  std::string error;
  const bool ok = AircraftRoster::parse(text, "aircraft.json", error).has_value();
  return refused_clearly(ok, error, "aircraft.json");
}

// There is no refusal here: whatever the text, parse must hand back usable settings.
Problem input_settings(const std::string& text) {
  QuietLog quiet;
  const InputSettings s = InputSettings::parse(text, "input.json");
  // Written as a negated range so that NaN, which fails both comparisons, is reported too.
  if (!(s.dead_zone >= 0.0f && s.dead_zone <= 0.9f)) return "dead zone outside 0 to 0.9: " + std::to_string(s.dead_zone);
  for (const char* action : {"fire_gun", "pause", "stick_left"})
    if (!s.keys.count(action)) return std::string("the action ") + action + " lost its keys";
  return std::nullopt;
}

Problem remote_config(const std::string& text) {
  QuietLog quiet;
  const fs::path dir = scratch() / "remote";
  fs::create_directories(dir);
  {
    // The inner scope closes the stream before the config reads the file, and trunc drops the rest
    // of a longer earlier input.
    std::ofstream out(dir / LocalRemoteConfig::kFileName, std::ios::binary | std::ios::trunc);
    out << text;
  }
  LocalRemoteConfig config(dir);
  // The order matters: wait for the fetch to end, then poll, and only then expect the handle to be
  // done.
  AsyncHandle h = config.fetch_and_activate();
  config.wait_for_fetches();
  config.poll();
  if (!h->done()) return "the fetch never finished";
  for (const auto& [key, on] : config.active_values())
    if (config.get_bool(key) != on) return "switch " + key + " reads unlike its active value";
  return std::nullopt;
}

// Runs the text through every known locale. A text that a locale cannot read is skipped. For one
// it can, the moments are compared, not the strings, since the input may be spelled differently
// from what format writes.
Problem moment_text(const std::string& text) {
  for (const std::string& tag : LocaleDateFormat::known_tags()) {
    const auto locale = LocaleDateFormat::find(tag);
    if (!locale) return "known locale " + tag + " cannot be found";
    const auto t = locale->parse(text);
    if (!t) continue;
    // Whatever reads as a moment writes and reads back as the same moment.
    const std::string again = locale->format(*t);
    const auto back = locale->parse(again);
    if (!back || *back != *t) return tag + ": \"" + again + "\" does not read back as the moment it came from";
  }
  return std::nullopt;
}

// Reads the input as a small program: an operation byte, a key length byte, the key, then the
// value. Each operation is applied to the store and to an in-memory map, and the reopened store
// must match the map in count, types and values.
Problem store_values(const std::string& ops) {
  QuietLog quiet;
  const fs::path file = scratch() / "store" / "prefs.sqlite3";
  std::error_code ec;
  fs::remove_all(file.parent_path(), ec);
  std::map<std::string, PrefValue> model;
  size_t i = 0;
  // Past the end this yields 0 instead of failing, so an input cut off anywhere is still a valid
  // program.
  auto byte = [&]() -> unsigned char { return i < ops.size() ? static_cast<unsigned char>(ops[i++]) : 0; };
  auto bytes = [&](size_t n) {
    // substr throws when its start lies beyond the size, and i can pass the end after a short
    // read, hence the min.
    std::string s = ops.substr(std::min(i, ops.size()), n);
    i += n;
    return s;
  };
  {
    // The enclosing block ends this store's life before the second one opens, so the values
    // compared later have to come from the file.
    auto store = SqlitePreferenceStore::open(file);
    if (!store) return "a fresh store cannot be opened";
    while (i < ops.size()) {
      const unsigned char op = byte();
      // Keys have 0 to 5 bytes, which covers the empty key and makes repeated keys likelier, so
      // that values get overwritten, change type or are deleted.
      const std::string key = bytes(byte() % 6);
      switch (op % 6) {
        case 0: {
          int32_t v = 0;
          const std::string raw = bytes(4);
          // Fewer than four bytes may remain; v starts at 0, so the missing ones count as zero.
          std::memcpy(&v, raw.data(), std::min<size_t>(raw.size(), 4));
          store->set_int(key, v);
          model[key] = v;
          break;
        }
        case 1: {
          float v = 0;
          const std::string raw = bytes(4);
          // Any bit pattern can arise, including infinities and NaN.
          std::memcpy(&v, raw.data(), std::min<size_t>(raw.size(), 4));
          store->set_float(key, v);
          model[key] = v;
          break;
        }
        case 2: {
          const std::string v = bytes(byte() % 40);
          store->set_string(key, v);
          model[key] = v;
          break;
        }
        case 3:
          store->delete_key(key);
          model.erase(key);
          break;
        // persist and flush leave the map alone, because saving must not change any value.
        case 4: store->persist(); break;
        default: store->flush(); break;
      }
    }
  }
  auto again = SqlitePreferenceStore::open(file);
  if (!again) return "the store cannot be reopened";
  // Looked for before the counts, so that a file set aside on reopening is reported as such and
  // not as missing values.
  for (const auto& e : fs::directory_iterator(file.parent_path()))
    if (e.path().filename().string().find(".broken-") != std::string::npos) return "the store was moved aside on reopening";
  // With equal counts, finding every key of the map below also proves that no deleted key came
  // back.
  if (again->values().size() != model.size())
    return "reopened with " + std::to_string(again->values().size()) + " values, " + std::to_string(model.size()) + " written";
  for (const auto& [key, want] : model) {
    const auto got = again->get(key);
    // The stored type must survive too: an int 1 returning as a float 1.0 is a fault.
    if (!got || got->index() != want.index()) return "key of " + std::to_string(key.size()) + " bytes came back as another type";
    if (const float* f = std::get_if<float>(&want)) {
      const float g = std::get<float>(*got);
      // NaN never equals itself, so two NaNs are accepted as the same value.
      if (!(g == *f || (std::isnan(g) && std::isnan(*f)))) return "a float came back changed";
    } else if (*got != want) {
      return "a value came back changed";
    }
  }
  return std::nullopt;
}

// Runs the text as a scenario against a tiny world with a single gauge object. Scripts may pass
// (0) or fail (1); any other exit code is a fault.
Problem scenario_script(const std::string& text) {
  QuietLog quiet;
  World w;
  w.scenes().register_scene("g", [](World& world) { world.create_object("G").add<testing::Gauge>(); });
  w.scenes().load("g");
  w.run_frame(1.0 / 60);
  std::ostringstream out;
  ScenarioContext ctx;
  ctx.world = &w;
  ctx.analytics = &w.default_services()->analytics();
  ctx.clock = &w.default_services()->clock();
  ctx.out = &out;
  // A fuzzed "seconds 80000" would be legal and slow: each input gets a few hundred frames.
  ctx.stop_requested = [&w] { return w.frame_count() > 300; };
  const int code = ScenarioRunner(ctx).run_text(text, "fuzz.scn");
  if (code != 0 && code != 1) return "exit code " + std::to_string(code);
  // A script that checks nothing must not be reported as a success, so the runner's own summary is
  // searched for a count of zero.
  if (code == 0 && out.str().find("passed (0 expectations") != std::string::npos) return "passed without an expectation";
  return std::nullopt;
}

// An asset that cannot be read becomes an empty seed, and an unknown target name gets a single
// empty input, so the result is never an error.
std::vector<std::string> seeds_for(const std::string& target) {
  auto asset = [](const char* name) { return read_text_file(GameContent::default_asset_dir() / name).value_or(""); };
  if (target == "level_catalog") return {asset("levels.json")};
  if (target == "environment_catalog") return {asset("environments.json")};
  if (target == "aircraft_roster") return {asset("aircraft.json")};
  // The second seed sets only the dead zone and one action, which leads the fuzzer to files that
  // leave the remaining settings out.
  if (target == "input_settings") return {InputSettings::defaults().to_json(), R"({"dead_zone": 0.3, "keys": {"dodge": ["Q"]}})"};
  if (target == "remote_config")
    return {R"({"skyrend_heli_Pause_inter_ad_active": true, "skyrend_heli_resume_inter_ad_active": "false"})", "{}"};
  if (target == "moment_text") {
    std::vector<std::string> s;
    for (const std::string& tag : LocaleDateFormat::known_tags())
      s.push_back(LocaleDateFormat::find(tag)->format({2026, 12, 24, 17, 5, 9}));
    return s;
  }
  // The explicit length is needed because the text holds zero bytes, which would end a plain C
  // string. It opens with operation 0 and a key length of 5, so it sets the int "score". The
  // literal is split before "Ace" because A would be read as another hex digit of the escape.
  if (target == "store_values") return {std::string("\x00\x05score\x10\x00\x00\x00\x02\x04" "name\x03" "Ace\x05", 20)};
  if (target == "scenario_script") {
    std::vector<std::string> s;
    for (const auto& e : fs::directory_iterator(SKYREND_SCENARIO_DIR))
      if (e.path().extension() == ".scn") s.push_back(read_text_file(e.path()).value_or(""));
    // Starts from a gauge level of 3, raises it by 2 and waits for 5, so one short seed reaches
    // the expect, call, until and clock commands.
    s.push_back("expect field Gauge.level == 3\ncall Gauge.Raise 2\nuntil field Gauge.level == 5 within 2\nclock +1d\n");
    return s;
  }
  return {""};
}

std::vector<std::string> dictionary() {
  // Holds numbers at or past the limits of their types, such as the largest 64-bit values, one
  // below the smallest 32-bit int and 1e400, which no double can hold. The zero byte is built with
  // std::string(1, '\0') because a literal "\0" would turn into an empty string.
  return {"1e400", "-1e400", "1e300", "18446744073709551615", "9223372036854775807", "-2147483649", "NaN", "null",
          "true",  "\"",     "\\",    "{",  "}",  "[",  "]",  ",",  ":",  "\r",  "\r\n", "\n", "\t", std::string(1, '\0'),
          "\xff", "\xc3\xa9", "frames 99999999\n", "seconds 1e19\n", "within 1e300", "+9223372036854775807d", "expect ",
          "12/31/9999 23:59:59", "00/00/0000", "PM", "24:60:60"};
}

}  // namespace sky::fuzz
