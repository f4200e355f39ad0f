#pragma once
// Every key the game keeps in the preference store, declared once with its type and the value
// it reads as before anything was written. Behaviours read and write through these constants
// (or the family helpers below) so that a key's name, type and absent value live in one place.
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/preference_store.hpp"

namespace sky {

struct KeyDecl {
  std::string name;
  PrefType type;
  PrefValue absent;
};

struct IntKey {
  const char* name;
  int32_t absent;
  // The least a stored value reads as: the coin balance never reads below 0, whatever an old
  // wrapped balance or a hand-edited file holds (logged once).
  int32_t floor = std::numeric_limits<int32_t>::min();
  int32_t get(const PreferenceStore& s) const;
  void set(PreferenceStore& s, int32_t v) const { s.set_int(name, v); }
  // Adds `amount` (negative takes away) and returns the new value. A sum past what the store
  // holds stops at its bound (logged once per key) instead of wrapping round.
  int32_t add(PreferenceStore& s, int64_t amount) const;
  // Flags hold 1 when set; anything else (normally 0 or absent) is not set.
  bool is_set(const PreferenceStore& s) const { return get(s) == 1; }
};
struct FloatKey {
  const char* name;
  float absent;
  float get(const PreferenceStore& s) const { return s.get_float(name, absent); }
  void set(PreferenceStore& s, float v) const { s.set_float(name, v); }
};
struct TextKey {
  const char* name;
  const char* absent;
  std::string get(const PreferenceStore& s) const { return s.get_string(name, absent); }
  void set(PreferenceStore& s, const std::string& v) const { s.set_string(name, v); }
};

// X(identifier, "key", absent). The identifier is the key itself wherever the key is a valid
// C++ name. An int key may add a fourth column, the least value it reads as (its floor).
#define SKY_PLAYER_INT_KEYS(X)                                                                   \
  /* coins and other currencies; coins never read below 0 (a balance at or below 0 is topped up \
     by the splash) */                                                                          \
  X(score, "score", 0, 0)                                                                       \
  X(TotalCash, "TotalCash", 0)                                                                  \
  X(diamond, "diamond", 0)                                                                      \
  X(Bullets, "Bullets", 0)                                                                      \
  X(Missiles, "Missiles", 0)                                                                    \
  /* progress, modes and levels */                                                              \
  X(level, "level", 1)                                                                          \
  X(levelUnlock, "levelUnlock", 1)                                                              \
  X(mode, "mode", 0)                                                                            \
  X(SetMyMode, "SetMyMode", 0)                                                                  \
  X(mission, "mission", 0)                                                                      \
  X(RewardPlaneCounter, "RewardPlaneCounter", 1)                                                \
  X(LastRewardedCar, "LastRewardedCar", 0)                                                      \
  X(completeTutDone, "completeTutDone", 0)                                                      \
  X(levelNo1Tut, "levelNo1Tut", 0)                                                              \
  X(tutDone, "tutDone", 0)                                                                      \
  X(privacy, "privacy", 0)                                                                      \
  /* aircraft */                                                                                \
  X(currentPlayer, "currentPlayer", 0)                                                          \
  X(cureentJet, "cureentJet", 0)                                                                \
  /* rewards and timers */                                                                      \
  X(RewardDay, "RewardDay", 0)                                                                  \
  X(MyFreeSpins, "MyFreeSpins", 1)                                                              \
  X(SpinFirstTime, "SpinFirstTime", 0)                                                          \
  /* settings, profile, ammunition notices */                                                   \
  X(Sound, "Sound", 1)                                                                          \
  X(setavater, "setavater", 0)                                                                  \
  X(avatar, "avatar", 0)                                                                        \
  X(flag, "flag", 0)                                                                            \
  X(greetings, "greetings", 0)                                                                  \
  X(avatar1, "avatar1", 0)                                                                      \
  X(open, "open", 0)                                                                            \
  X(LevelNo, "LevelNo", 0)                                                                      \
  X(ModeSelected, "ModeSelected", 0)                                                            \
  X(LevelsUnlocked, "LevelsUnlocked", 0)                                                        \
  X(MiniGunaxzeronow, "MiniGunaxzeronow", 0)                                                    \
  X(ammomaxzeronow, "ammomaxzeronow", 0)                                                        \
  X(showshowandar1, "showshowandar1", 0)                                                        \
  X(showshowandar, "showshowandar", 0)                                                          \
  /* the window as the display settings keep it: fullscreen (1), size (0: the default), vsync,   \
     frame cap (> 0 per second, 0 none, -1 the display's rate), frame-rate readout (1) */       \
  X(displayFullscreen, "displayFullscreen", 0)                                                  \
  X(displayWidth, "displayWidth", 0)                                                            \
  X(displayHeight, "displayHeight", 0)                                                          \
  X(displayVsync, "displayVsync", 1)                                                            \
  X(displayFrameCap, "displayFrameCap", -1)                                                     \
  X(showFps, "showFps", 0)                                                                      \
  /* kept with the level and coins by Preferences */                                            \
  X(rateUs, "rateUs", 1)                                                                        \
  X(swordSelected, "swordSelected", 1)                                                          \
  X(sword1Unlock, "sword1Unlock", 0)                                                            \
  X(sword2Unlock, "sword2Unlock", 0)                                                            \
  X(control, "control", 1)                                                                      \
  /* written and never read */                                                                  \
  X(level2, "level2", 0)                                                                        \
  X(Once_everything, "Once_everything", 0)                                                      \
  X(NewLevelsCounter, "NewLevelsCounter", 0)                                                    \
  X(LevelCompleteAdsOff, "LevelCompleteAdsOff", 0)                                              \
  X(tutDoneSpin, "tutDoneSpin", 0)                                                              \
  X(banner, "banner", 0)                                                                        \
  X(openusername_Panel, "openusername_Panel", 0)                                                \
  X(lottery, "lottery", 0)                                                                      \
  X(coinss, "coinss", 0)                                                                        \
  X(GiveDiamond, "GiveDiamond", 0)                                                              \
  X(WatchaddCoin, "WatchaddCoin", 0)                                                            \
  X(TransferMissiles, "TransferMissiles", 0)                                                    \
  X(GiveBullets, "GiveBullets", 0)                                                              \
  /* the developers' test arena: presses of its counter button */                              \
  X(arena_presses, "arena_presses", 0)

#define SKY_PLAYER_FLOAT_KEYS(X)   \
  X(VolumnValue, "VolumnValue", 0) \
  X(MusiceValue, "MusiceValue", 0) \
  /* written and never read */     \
  X(slider, "slider", 0)           \
  X(sound, "sound", 0)

// "SavedDate" reads as now when absent; that is the moment reader's rule, the stored text
// itself is simply empty.
#define SKY_PLAYER_TEXT_KEYS(X)          \
  X(modename, "modename", "")            \
  X(SavedDate, "SavedDate", "")          \
  X(LastRewardTime, "LastRewardTime", "") \
  X(username, "username", "")            \
  X(name, "name", "")                    \
  /* graphics quality the player chose: "low", "medium", "high"; "" for the machine's default */ \
  X(graphicsQuality, "graphicsQuality", "")

namespace keys {
#define SKY_INT_KEY(id, text, absent, ...) inline constexpr IntKey id{text, absent __VA_OPT__(, ) __VA_ARGS__};
#define SKY_FLOAT_KEY(id, text, absent) inline constexpr FloatKey id{text, absent};
#define SKY_TEXT_KEY(id, text, absent) inline constexpr TextKey id{text, absent};
SKY_PLAYER_INT_KEYS(SKY_INT_KEY)
SKY_PLAYER_FLOAT_KEYS(SKY_FLOAT_KEY)
SKY_PLAYER_TEXT_KEYS(SKY_TEXT_KEY)
#undef SKY_INT_KEY
#undef SKY_FLOAT_KEY
#undef SKY_TEXT_KEY
}  // namespace keys

// Keys built from numbers: the plain decimal text of the number after a fixed prefix.

// The keys each mode of the mode table names (its unlock flag "mode1", its level-list flag
// "Levels2", its advert flag "aircombat") are declared by the table: int flags, absent 0.

// Level-number flags "1", "2", ... up to the campaign's last level (old saves of the day-7
// daily reward can hold up to "40"): int flag, absent 0.
std::string level_key(int number);
// "jet0", "jet1", ...: the aircraft with that index is open. Int flag, absent 0.
std::string jet_key(int index);
// "miss1", "miss2", ...: mission button flags, one per mode. Int flag, absent 0.
std::string miss_key(int mission);
// "level10".."level16", "level18".."level24" (the later levels of the modes that record it):
// the next-level step moved to that level.
std::string next_level_key(int number);
// "rewardedShop1000", "rewardedShop1500", "rewardedShop2500", "rewardedShop10000".
std::string rewarded_shop_key(int amount);

// The touch-control layout: control n is "Customized" + n (text, "true" once dragged) and its
// position is name + "X" / "Y" / "Z" (float, absent 0).
struct ControlName {
  const char* name;
  int number;
};
std::span<const ControlName> control_names();
std::string customized_key(int number);
std::string control_position_key(const std::string& control_name, char axis);

// Every key of fixed name, the mode table's keys included.
std::vector<KeyDecl> player_key_table();
// The declaration of any registered key, fixed or built from a number; empty otherwise (the
// mini-map and touch-control packages keep keys of their own that are not ours to declare).
std::optional<KeyDecl> find_player_key(const std::string& key);
// The value a never-written key reads as; empty for a key the game does not know.
std::optional<PrefValue> registry_default(const std::string& key);

}  // namespace sky
