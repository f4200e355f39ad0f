#include "game/player_data/player_keys.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace sky {
namespace {

TEST(PlayerKeys, EveryFixedKeyIsDeclaredOnce) {
  std::set<std::string> seen;
  for (const KeyDecl& k : player_key_table()) {
    EXPECT_TRUE(seen.insert(k.name).second) << k.name;
    EXPECT_EQ(pref_type_of(k.absent), k.type) << k.name;
  }
}

TEST(PlayerKeys, FixedKeysAndFamiliesReadAsTheirDeclaredDefaults) {
  struct Case {
    std::string key;
    std::optional<PrefValue> absent;
  };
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
  EXPECT_STREQ(control_names()[6].name, "Movement");
  EXPECT_EQ(control_names()[6].number, 7);
}

TEST(PlayerKeys, TypedKeysReadTheirOwnAbsentValue) {
  MemoryPreferenceStore store;
  EXPECT_EQ(keys::MyFreeSpins.get(store), 1);
  EXPECT_FALSE(keys::privacy.is_set(store));
  keys::privacy.set(store, 1);
  EXPECT_TRUE(keys::privacy.is_set(store));
  keys::privacy.set(store, 2);
  EXPECT_FALSE(keys::privacy.is_set(store)) << "a flag is set only when it holds 1";
  keys::username.set(store, "Ace");
  EXPECT_EQ(store.get_string("username"), "Ace");
}

}  // namespace
}  // namespace sky
