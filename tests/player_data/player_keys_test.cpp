/*
 * Checks the registry of player keys: the fixed table, the families whose names are built from
 * numbers, and the typed constants that read and write a preference store. A key missing from the
 * store reads as its declared default, while a name outside the registry has no default at all.
 * Integer additions are clamped to what the store can hold, with one log line per key, and the
 * coin balance also has a floor of zero.
 */
#include "game/player_data/player_keys.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace sky {
namespace {

TEST(PlayerKeys, EveryFixedKeyIsDeclaredOnce) {
  std::set<std::string> seen;
  for (const KeyDecl& k : player_key_table()) {
    // insert reports false for a name already in the set, which is how a second declaration shows
    // up.
    EXPECT_TRUE(seen.insert(k.name).second) << k.name;
    // The default is a variant, so its held type could drift from the declared one without a
    // compile error.
    EXPECT_EQ(pref_type_of(k.absent), k.type) << k.name;
  }
}

TEST(PlayerKeys, FixedKeysAndFamiliesReadAsTheirDeclaredDefaults) {
  struct Case {
    std::string key;
    std::optional<PrefValue> absent;
  };
  // Keys are case-sensitive and typed: "Sound" is an integer that defaults to 1, "sound" a float
  // that defaults to 0. The families accept only exact names, so "jet3" would pass while "jet01",
  // with its leading zero, is unknown, and "level17" is unknown although 16 and 18 are declared.
  const Case cases[] = {
      {"score", int32_t{0}},
      {"level", int32_t{1}},
      {"levelUnlock", int32_t{1}},
      {"MyFreeSpins", int32_t{1}},
      {"RewardPlaneCounter", int32_t{1}},
      {"Sound", int32_t{1}},
      {"sound", 0.0f},
      {"VolumnValue", 0.0f},
      {"modename", std::string()},
      {"avatar fight", int32_t{0}},
      {"level2", int32_t{0}},
      // built from numbers
      {level_key(1), int32_t{0}},
      {level_key(24), int32_t{0}},
      {level_key(40), int32_t{0}},
      {jet_key(0), int32_t{0}},
      {jet_key(11), int32_t{0}},
      {"mode2", int32_t{0}},
      {"Levels3", int32_t{0}},
      {miss_key(3), int32_t{0}},
      {next_level_key(16), int32_t{0}},
      {next_level_key(18), int32_t{0}},
      {rewarded_shop_key(10000), int32_t{0}},
      {customized_key(7), std::string()},
      {control_position_key("Movement", 'X'), 0.0f},
      {control_position_key("Gernade", 'Z'), 0.0f},
      // not ours: the packages' own keys, and near misses of the families
      {"0", std::nullopt},
      {"41", std::nullopt},
      {"jet01", std::nullopt},
      {"jet-1", std::nullopt},
      {"jet", std::nullopt},
      {"mode3", std::nullopt},
      {"level17", std::nullopt},
      {"level9", std::nullopt},
      {"rewardedShop2000", std::nullopt},
      {"Customized12", std::nullopt},
      {"MovementW", std::nullopt},
      {"Score", std::nullopt},
      {"", std::nullopt},
  };
  // The quotes in the failure text make the empty key visible.
  for (const Case& c : cases) EXPECT_EQ(registry_default(c.key), c.absent) << '"' << c.key << '"';
}

TEST(PlayerKeys, FamilyKeysAreThePlainDecimalTextAfterTheirPrefix) {
  EXPECT_EQ(level_key(9), "9");
  EXPECT_EQ(jet_key(3), "jet3");
  EXPECT_EQ(next_level_key(10), "level10");
  EXPECT_EQ(rewarded_shop_key(1500), "rewardedShop1500");
  EXPECT_EQ(customized_key(11), "Customized11");
  EXPECT_EQ(control_position_key("Movement", 'Y'), "MovementY");
  ASSERT_EQ(control_names().size(), 11u);
  // Positions count from 0 but the numbers carried here count from 1, so index 6 holds number 7.
  EXPECT_STREQ(control_names()[6].name, "Movement");
  EXPECT_EQ(control_names()[6].number, 7);
}

TEST(PlayerKeys, TypedKeysReadTheirOwnAbsentValue) {
  MemoryPreferenceStore store;
  // The store is empty, so the 1 comes from the key's declaration.
  EXPECT_EQ(keys::MyFreeSpins.get(store), 1);
  EXPECT_FALSE(keys::privacy.is_set(store));
  keys::privacy.set(store, 1);
  EXPECT_TRUE(keys::privacy.is_set(store));
  keys::privacy.set(store, 2);
  EXPECT_FALSE(keys::privacy.is_set(store)) << "a flag is set only when it holds 1";
  keys::username.set(store, "Ace");
  EXPECT_EQ(store.get_string("username"), "Ace");
}

TEST(PlayerKeys, AdditionsStopAtTheStoresBoundsInsteadOfWrapping) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  struct Case {
    // A reference, so each row works on the registry's own constant, with its own default and
    // bounds.
    const IntKey& key;
    int32_t stored;
    // Wider than the stored type, so an amount need not fit in 32 bits. The second row would come
    // to 49990 past the maximum and must stop at the maximum instead.
    int64_t added;
    int32_t after;
  };
  const Case cases[] = {
      {keys::score, 500, 1000, 1500},
      {keys::score, kMost - 10, 50000, kMost},  // a wheel prize on a huge balance
      {keys::score, kMost, kMost, kMost},
      {keys::score, 1500, -1000, 500},  // spending goes through the same sum
      {keys::MyFreeSpins, kMost, 1, kMost},
      {keys::Bullets, kMost - 1, 1500, kMost},
      {keys::TotalCash, std::numeric_limits<int32_t>::min() + 5, -10, std::numeric_limits<int32_t>::min()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key.name) + " " + std::to_string(c.stored) + " + " + std::to_string(c.added));
    MemoryPreferenceStore s;
    c.key.set(s, c.stored);
    // add returns the balance after clamping, and the next check makes sure the same value was
    // written.
    EXPECT_EQ(c.key.add(s, c.added), c.after);
    EXPECT_EQ(s.get_int(c.key.name), c.after);
  }
}

TEST(PlayerKeys, ASaturatedSumIsLoggedOncePerKey) {
  // Saturation in another test may already have used up this key's single message.
  Log::reset_once_keys();
  std::vector<std::string> lines;
  Log::set_sink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
  MemoryPreferenceStore s;
  keys::score.set(s, std::numeric_limits<int32_t>::max());
  keys::score.add(s, 10);
  // This sum saturates as well, but the key has already had its line.
  keys::score.add(s, 10);
  Log::set_sink({});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("the most the store holds"), std::string::npos) << lines[0];
}

TEST(PlayerKeys, ABalanceStoredBelowZeroReadsAsZero) {
  MemoryPreferenceStore s;
  s.set_int("score", -2147483296);  // what a wrapped balance once left behind
  EXPECT_EQ(keys::score.get(s), 0);
  // 0 + 500 gives 500; adding to the raw stored number would leave -2147482796.
  EXPECT_EQ(keys::score.add(s, 500), 500) << "sums start from the bound, not the stored value";
  s.set_int("TotalCash", -3);
  EXPECT_EQ(keys::TotalCash.get(s), -3) << "only coins have a floor";
}

}  // namespace
}  // namespace sky
