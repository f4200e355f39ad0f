#pragma once
// The level, the highest unlocked level, the coins and five settings behind properties that save
// all eight keys and flush on every set, plus the aircraft chosen for play. Every `Instance()`
// is a fresh object loaded from the store, so nothing here holds a stale copy of the coins.
#include <cstdint>
#include <memory>

namespace sky {

class PreferenceStore;

class Preferences {
 public:
  // The store every `Preferences` reads and writes: the store of the world at work (see
  // World::current), else the one bound here at start-up (tests without a world bind a memory
  // store). Without either, values live in a process-wide memory store and that is logged once.
  static void bind_store(PreferenceStore* store);
  static PreferenceStore& store();

  // Builds a new object, loads it, keeps it in `_instance` and returns it; no earlier object is
  // reused. Callers take it and read or set one property.
  static std::shared_ptr<Preferences> Instance();

  // Construction defaults equal the absent-key values; construction ends with `Load`.
  Preferences();

  void Load();
  // Writes the eight fields in a fixed key order, then flushes the store.
  void Save();
  // Deletes every key in the store, flushes, then loads (every field back to its absent value).
  void Reset();

  int32_t Level() const { return _level; }
  void setLevel(int32_t v);
  int32_t LevelUnlock() const { return _levelUnlock; }
  void setLevelUnlock(int32_t v);
  int32_t Score() const { return _score; }
  void setScore(int32_t v);
  int32_t RateUs() const { return _rateUs; }
  void setRateUs(int32_t v);
  int32_t SwordSelected() const { return _SwordSelected; }
  void setSwordSelected(int32_t v);
  int32_t Sword1Unlock() const { return _Sword1Unlock; }
  void setSword1Unlock(int32_t v);
  int32_t Sword2Unlock() const { return _Sword2Unlock; }
  void setSword2Unlock(int32_t v);
  int32_t Control() const { return _control; }
  void setControl(int32_t v);

  // "currentPlayer", read from the store each time (0 when absent).
  int32_t GetCurrentPlayer() const;
  // Writes "currentPlayer" only; left to the store's own end-of-frame write, no flush.
  void SetCurrentPlayer(int32_t i);

 private:
  // A property set re-reads the other seven keys first: an object kept past the moment it was
  // taken must not write an older coin balance back over coins earned since.
  template <int32_t Preferences::*Field>
  void set_and_save(int32_t v);

  int32_t _level = 1;
  int32_t _levelUnlock = 1;
  int32_t _score = 0;
  int32_t _rateUs = 1;
  int32_t _SwordSelected = 1;
  int32_t _Sword1Unlock = 0;
  int32_t _Sword2Unlock = 0;
  int32_t _control = 1;

  static std::shared_ptr<Preferences> _instance;
};

}  // namespace sky
