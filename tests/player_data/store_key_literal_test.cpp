// Every store key the game uses is declared once, in the key registry; behaviours reach the
// store through its constants and family helpers. This holds the game's sources to that.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/player_data/player_keys.hpp"
#include "tests/support/source_files.hpp"

namespace sky {
namespace {

// Store calls whose key is written out in quotes: the store's typed reads and writes and key
// queries, on a receiver named like the store or with a key of the registry (other classes have
// a set_float too: a material's "_Contrast" is no store key); a plain get/set on the store; and
// key constants declared ad hoc.
std::vector<std::string> raw_store_keys(const std::string& source) {
  static const std::regex call(
      R"re((\w*)(?:\(\))?\s*(?:\.|->)\s*(?:get_int|set_int|get_float|set_float|get_string|set_string|has_key|delete_key))re"
      R"re(\s*\(\s*"([^"]*)")re"
      R"re(|\bstore\w*(?:\(\))?\s*(?:\.|->)\s*(?:get|set)\s*\(\s*"([^"]*)")re"
      R"re(|\b(?:IntKey|FloatKey|TextKey)\s*\w*\s*\{\s*"([^"]*)")re");
  static const std::regex store_like("store|pref", std::regex::icase);
  const std::string code = test::without_comments(source);
  std::vector<std::string> found;
  std::istringstream lines(code);
  std::string text;
  for (int line = 1; std::getline(lines, text); ++line) {
    if (text.find('"') == std::string::npos) continue;  // (keeps the scan of every source quick)
    for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
      std::string key;
      if ((*m)[2].matched) {
        key = (*m)[2].str();
        if (!std::regex_search((*m)[1].str(), store_like) && !find_player_key(key)) continue;
      } else {
        key = (*m)[3].matched ? (*m)[3].str() : (*m)[4].str();
      }
      found.push_back(std::to_string(line) + ": \"" + key + "\"");
    }
  }
  return found;
}

TEST(StoreKeyLiterals, TheCheckFindsQuotedKeysInStoreCallsAndNothingElse) {
  struct Case {
    const char* code;
    bool flagged;
  };
  const Case cases[] = {
      {R"(store.set_int("score", 5);)", true},
      {R"(if (world().store().get_int("levelNo1Tut") != 1) {})", true},
      {R"(s.get_string("SavedDate", "");)", true},
      {R"(store.set_int("jet" + std::to_string(i), 1);)", true},
      {R"(auto& s = world().store(); s.set_int("score", 1);)", true},
      {R"(world().store().has_key("SavedDate");)", true},
      {R"(store_->delete_key ( "SavedDate" );)", true},
      {R"(world().store().set("mode", PrefValue{8});)", true},
      {R"(constexpr IntKey coins2{"coins2", 0};)", true},
      {R"(keys::score.set(world().store(), 5);)", false},
      {R"(store.set_int(jet_key(i), 1);)", false},
      {R"(ui.label("score", &canvas);)", false},
      {R"(world().scenes().load("sea");)", false},
      {R"(in.get_button("Fire4");)", false},
      {R"(b.field("score", &ScoreScript::score);)", false},
      {R"(config.get("level");)", false},
      {R"(material.set_float("_Contrast", 1.0f);)", false},
      {R"(// store.set_int("score", 1) was the old way)", false},
      {R"(/* world().store().get_int("score") */ int x = 0;)", false},
      {R"(Log::info("store.set_int(\"score\") failed");)", false},
  };
  for (const Case& c : cases) EXPECT_EQ(!raw_store_keys(c.code).empty(), c.flagged) << c.code;
  EXPECT_EQ(raw_store_keys("int a;\n\nstore.get_float(\"slider\");"), std::vector<std::string>{"3: \"slider\""});
  // Quotes inside a raw string neither hide the code after it nor count as a store call.
  EXPECT_EQ(raw_store_keys("auto j = R\"x(store.set_int(\"a\", 1) \" )x\"; store.get_int(\"b\");"),
            std::vector<std::string>{"1: \"b\""});
}

TEST(StoreKeyLiterals, NoGameSourceOutsideTheRegistryWritesAStoreKeyInQuotes) {
  std::vector<std::string> offences;
  for (const auto& f : test::source_files("game")) {
    if (f.path.starts_with("game/player_data/player_keys.")) continue;
    for (const std::string& hit : raw_store_keys(f.text)) offences.push_back(f.path + ":" + hit);
  }
  std::string list;
  for (const auto& o : offences) list += "\n  " + o;
  EXPECT_TRUE(offences.empty()) << "declare these keys in game/player_data/player_keys.hpp and use keys::NAME "
                                   "(or a family helper such as jet_key) instead:"
                                << list;
  EXPECT_GT(test::source_files("game").size(), 50u) << "the game's sources were not found";
}

}  // namespace
}  // namespace sky
