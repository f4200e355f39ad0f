/*
 * Checks a preferences object that loads eight integer settings from a bound store and writes them
 * back when one is set. Instance() gives a fresh snapshot each time, a setter stores its value
 * together with the other seven as they now stand and flushes at once, and Reset() empties the
 * store. The current player is kept apart: it is read from the store on every call and waits for
 * the end of the frame to be written. A recording store turns backend calls into text lines, so
 * that their order can be compared.
 */
#include "game/player_data/preferences.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/store/preference_store.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Writes a value as text for the event lines; strings get quotes, so the text "1" and the number 1
// look different.
std::string describe(const PrefValue& v) {
  return std::visit(
      [](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        // The choice must be made at compile time, because std::to_string has no overload for a
        // string and the other branch would not compile.
        if constexpr (std::is_same_v<T, std::string>) return "\"" + x + "\"";
        else return std::to_string(x);
      },
      v);
}

// Records what reaches the backend: each batch as "key=value" (or "-key") lines, and each
// request to make the data durable.
class RecordingStore final : public PreferenceStore {
 public:
  std::vector<std::string> events;

 protected:
  void write_batch(const std::vector<PrefChange>& changes, bool clear_first) override {
    // Recorded ahead of the changes, since a batch with this flag empties the store before it
    // applies them.
    if (clear_first) events.push_back("clear");
    for (const auto& c : changes) events.push_back(c.value ? c.key + "=" + describe(*c.value) : "-" + c.key);
  }
  void make_durable() override { events.push_back("durable"); }
};

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::reset_once_keys();
    Log::set_sink([this](LogLevel, std::string_view m) { log_.emplace_back(m); });
    Preferences::bind_store(&store_);
  }
  void TearDown() override {
    // The store is bound through a static call and lives in the fixture, so the pointer is
    // withdrawn before the store goes away.
    Preferences::bind_store(nullptr);
    Log::set_sink({});
  }
  // What the frame loop does at the end of every frame.
  void end_frame() { store_.persist(); }

  RecordingStore store_;
  std::vector<std::string> log_;
};

TEST_F(PreferencesTest, AFreshStoreReadsAsTheAbsentValues) {
  auto p = Preferences::Instance();
  EXPECT_EQ(p->Level(), 1);
  EXPECT_EQ(p->LevelUnlock(), 1);
  EXPECT_EQ(p->Score(), 0);
  EXPECT_EQ(p->RateUs(), 1);
  EXPECT_EQ(p->SwordSelected(), 1);
  EXPECT_EQ(p->Sword1Unlock(), 0);
  EXPECT_EQ(p->Sword2Unlock(), 0);
  EXPECT_EQ(p->Control(), 1);
  EXPECT_EQ(p->GetCurrentPlayer(), 0);
  EXPECT_EQ(keys::MyFreeSpins.get(store_), 1);
  EXPECT_EQ(keys::RewardPlaneCounter.get(store_), 1);
  EXPECT_EQ(keys::Sound.get(store_), 1);
  EXPECT_TRUE(store_.values().empty()) << "reading must write nothing";
  // Ending a frame in which nothing changed must not reach the backend either, so no batch and no
  // flush is recorded.
  end_frame();
  EXPECT_TRUE(store_.events.empty());
}

TEST_F(PreferencesTest, EveryInstanceIsANewObjectLoadedFromTheStore) {
  auto first = Preferences::Instance();
  store_.set_int("level", 7);
  auto second = Preferences::Instance();
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(second->Level(), 7);
  // The first object loaded level 1 before the store changed to 7, and it does not follow later
  // changes by itself.
  EXPECT_EQ(first->Level(), 1) << "an object taken earlier keeps what it loaded";
}

TEST_F(PreferencesTest, SettingLevelRewritesTheOtherSevenAsStoredInOrderThenFlushes) {
  store_.set_int("levelUnlock", 5);
  store_.set_int("score", 1234);
  store_.set_int("control", 0);
  store_.set_int("sword1Unlock", 1);
  // Pushes the set-up values out first, so that after the clear below the events come from
  // setLevel() alone.
  end_frame();
  store_.events.clear();

  Preferences::Instance()->setLevel(3);
  // The changed key comes first and the rest follow in a fixed order. rateUs, swordSelected and
  // sword2Unlock were never stored, so they are written with their absent values. The flush comes
  // last, after the values it has to cover.
  EXPECT_THAT(store_.events, ElementsAre("level=3", "levelUnlock=5", "score=1234", "rateUs=1", "control=0",
                                         "swordSelected=1", "sword1Unlock=1", "sword2Unlock=0", "durable"));
}

TEST_F(PreferencesTest, CoinsAddedDirectlyAfterInstanceSurviveALaterLevelSet) {
  store_.set_int("score", 500);
  EXPECT_EQ(Preferences::Instance()->Score(), 500);
  store_.set_int("score", 500 + 150);  // a kill pays coins straight into the store
  // A new object loads 650 here. Writing back the 500 read earlier would lose the 150 coins.
  Preferences::Instance()->setLevel(2);
  EXPECT_EQ(store_.get_int("score"), 650);
  EXPECT_EQ(store_.get_int("level"), 2);
}

TEST_F(PreferencesTest, AnObjectKeptPastItsMomentDoesNotWriteBackOldCoins) {
  auto kept = Preferences::Instance();
  store_.set_int("score", 900);
  store_.set_int("levelUnlock", 4);
  // The object loaded score 0 and levelUnlock 1. The setter must take the other values from the
  // store again before writing, or 900 and 4 would be overwritten; the object's own score becomes
  // 900 too.
  kept->setLevel(5);
  EXPECT_EQ(store_.get_int("score"), 900);
  EXPECT_EQ(store_.get_int("levelUnlock"), 4);
  EXPECT_EQ(kept->Score(), 900);
  EXPECT_EQ(kept->Level(), 5);
}

// The other seven keys are written as well, but with the values they already had, so what is
// compared here is values and not the list of writes.
TEST_F(PreferencesTest, EachPropertySetWritesItsOwnKeyOnly) {
  struct Case {
    const char* key;
    void (Preferences::*set)(int32_t);
    int32_t (Preferences::*get)() const;
  };
  const Case cases[] = {
      {"level", &Preferences::setLevel, &Preferences::Level},
      {"levelUnlock", &Preferences::setLevelUnlock, &Preferences::LevelUnlock},
      {"score", &Preferences::setScore, &Preferences::Score},
      {"rateUs", &Preferences::setRateUs, &Preferences::RateUs},
      {"swordSelected", &Preferences::setSwordSelected, &Preferences::SwordSelected},
      {"sword1Unlock", &Preferences::setSword1Unlock, &Preferences::Sword1Unlock},
      {"sword2Unlock", &Preferences::setSword2Unlock, &Preferences::Sword2Unlock},
      {"control", &Preferences::setControl, &Preferences::Control},
  };
  // Values from 40 to 47 differ from every default and from each other, so a setter that hits the
  // wrong key shows up.
  int32_t next = 40;
  for (const Case& c : cases) {
    // A copy, not a reference: it must keep the values from before the setter runs.
    const auto before = store_.values();
    auto p = Preferences::Instance();
    ((*p).*c.set)(next);
    EXPECT_EQ(((*p).*c.get)(), next) << c.key;
    EXPECT_EQ(((*Preferences::Instance()).*c.get)(), next) << c.key;
    for (const Case& other : cases) {
      // This compares pointers, which is enough because both rows come from the same array, and a
      // row's key is the same pointer each time.
      if (other.key == c.key) continue;
      auto it = before.find(other.key);
      const PrefValue expected = it != before.end() ? it->second : *registry_default(other.key);
      // A key that was left out of the write would read as the fallback -99 and fail, even where
      // its default was expected.
      EXPECT_EQ(store_.get_int(other.key, -99), std::get<int32_t>(expected)) << c.key << " changed " << other.key;
    }
    ++next;
  }
}

TEST_F(PreferencesTest, ResetEmptiesTheWholeStoreAndFlushes) {
  store_.set_int("score", 700);
  store_.set_int("jet0", 1);
  store_.set_int("level", 6);
  store_.set_string("username", "Ace");
  end_frame();
  store_.events.clear();

  auto p = Preferences::Instance();
  p->Reset();
  // Keys outside the eight settings go too, such as jet0 and username.
  EXPECT_TRUE(store_.values().empty());
  EXPECT_EQ(store_.get_int("score"), 0);
  EXPECT_EQ(store_.get_int("jet0"), 0);
  EXPECT_EQ(p->Level(), 1);
  EXPECT_EQ(p->Score(), 0);
  // No defaults are written back after the clear; the object's own fields return to them in
  // memory.
  EXPECT_THAT(store_.events, ElementsAre("clear", "durable"));
}

TEST_F(PreferencesTest, SetCurrentPlayerWritesOnlyThatKeyAndDoesNotFlush) {
  store_.set_int("score", 300);
  end_frame();
  store_.events.clear();

  auto p = Preferences::Instance();
  p->SetCurrentPlayer(2);
  EXPECT_TRUE(store_.events.empty()) << "nothing may reach the backend before the end of the frame";
  EXPECT_EQ(p->GetCurrentPlayer(), 2);
  end_frame();
  // The write appears only now, and without a "durable" line, unlike the setters of the eight
  // settings.
  EXPECT_THAT(store_.events, ElementsAre("currentPlayer=2"));
}

TEST_F(PreferencesTest, GetCurrentPlayerReadsTheStoreEveryTime) {
  auto p = Preferences::Instance();
  // Changed after the object was made, yet the getter sees it, whereas Level() would still return
  // the loaded value.
  store_.set_int("currentPlayer", 4);
  EXPECT_EQ(p->GetCurrentPlayer(), 4);
}

TEST_F(PreferencesTest, AKeyHoldingAnotherTypeReadsAsItsDefaultAndIsLogged) {
  store_.set_float("level", 3.5f);
  store_.set_string("levelUnlock", "many");
  auto p = Preferences::Instance();
  // The stored 3.5 is not cut down to 3; a value of the wrong type is ignored and the default 1 is
  // used.
  EXPECT_EQ(p->Level(), 1);
  EXPECT_EQ(p->LevelUnlock(), 1);
  // One line per key, in the order in which the object loads them.
  ASSERT_EQ(log_.size(), 2u);
  EXPECT_THAT(log_[0], HasSubstr("\"level\""));
  EXPECT_THAT(log_[1], HasSubstr("\"levelUnlock\""));
}

TEST_F(PreferencesTest, WithoutABoundStoreItStillWorksInMemoryAndSaysSo) {
  Preferences::bind_store(nullptr);
  Preferences::Instance()->setLevel(4);
  // The second object sees the 4, so both calls share one fallback store in memory.
  EXPECT_EQ(Preferences::Instance()->Level(), 4);
  // Instance() ran twice without a store, but the message is logged once.
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_THAT(log_[0], HasSubstr("no store"));
  EXPECT_TRUE(store_.values().empty());
}

}  // namespace
}  // namespace sky
