/*
 * Keeps eight saved values in an object's fields and moves them between those fields and the
 * preference store. Each operation asks store() again which store to use, and each property set
 * runs Load, changes one field, then runs Save. The store is the authority; the fields are a copy
 * that ages until the next Load.
 */
#include "game/player_data/preferences.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/store/preference_store.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {
namespace {

PreferenceStore*& bound_store() {
  static PreferenceStore* s = nullptr;
  return s;
}

PreferenceStore& unbound_fallback() {
  static MemoryPreferenceStore s;
  return s;
}

}  // namespace

std::shared_ptr<Preferences> Preferences::_instance;

// The pointer is kept but not owned, so the store must outlive its use here. Dropping _instance
// lets go of the object loaded from the earlier store.
void Preferences::bind_store(PreferenceStore* store) {
  bound_store() = store;
  _instance.reset();
}

PreferenceStore& Preferences::store() {
  // The store of the world at work, so that two worlds side by side keep to their own; the
  // bound store where no world is alive (the app binds the same store it hands its world).
  if (World* w = World::current()) return w->store();
  if (PreferenceStore* s = bound_store()) return *s;
  Log::once("preferences-unbound", "Preferences has no store bound: values are kept in memory only",
            LogLevel::Error);
  return unbound_fallback();
}

std::shared_ptr<Preferences> Preferences::Instance() {
  _instance = std::make_shared<Preferences>();
  return _instance;
}

Preferences::Preferences() { Load(); }

void Preferences::Load() {
  const PreferenceStore& s = store();
  _level = keys::level.get(s);
  _levelUnlock = keys::levelUnlock.get(s);
  _score = keys::score.get(s);
  _rateUs = keys::rateUs.get(s);
  _SwordSelected = keys::swordSelected.get(s);
  _Sword1Unlock = keys::sword1Unlock.get(s);
  _Sword2Unlock = keys::sword2Unlock.get(s);
  _control = keys::control.get(s);
}

void Preferences::Save() {
  PreferenceStore& s = store();
  keys::level.set(s, _level);
  keys::levelUnlock.set(s, _levelUnlock);
  keys::score.set(s, _score);
  keys::rateUs.set(s, _rateUs);
  keys::control.set(s, _control);
  keys::swordSelected.set(s, _SwordSelected);
  keys::sword1Unlock.set(s, _Sword1Unlock);
  keys::sword2Unlock.set(s, _Sword2Unlock);
  s.flush();
}

// Clears keys beyond the eight fields too, such as aircraft flags and settings. The closing Load
// matters: with the old fields left in place, a direct Save would write the deleted values back.
void Preferences::Reset() {
  PreferenceStore& s = store();
  s.delete_all();
  s.flush();
  Load();
}

// Load comes first because Save writes all eight keys. If this object holds 100 coins and the
// store now holds 250, setLevel(3) picks up 250 and writes it back unchanged beside level 3.
template <int32_t Preferences::*Field>
void Preferences::set_and_save(int32_t v) {
  Load();
  this->*Field = v;
  Save();
}

void Preferences::setLevel(int32_t v) { set_and_save<&Preferences::_level>(v); }
void Preferences::setLevelUnlock(int32_t v) { set_and_save<&Preferences::_levelUnlock>(v); }
void Preferences::setScore(int32_t v) { set_and_save<&Preferences::_score>(v); }
void Preferences::setRateUs(int32_t v) { set_and_save<&Preferences::_rateUs>(v); }
void Preferences::setSwordSelected(int32_t v) { set_and_save<&Preferences::_SwordSelected>(v); }
void Preferences::setSword1Unlock(int32_t v) { set_and_save<&Preferences::_Sword1Unlock>(v); }
void Preferences::setSword2Unlock(int32_t v) { set_and_save<&Preferences::_Sword2Unlock>(v); }
void Preferences::setControl(int32_t v) { set_and_save<&Preferences::_control>(v); }

int32_t Preferences::GetCurrentPlayer() const { return keys::currentPlayer.get(store()); }

// This key is outside the eight that Save writes, so saving an old object cannot undo the choice.
void Preferences::SetCurrentPlayer(int32_t i) { keys::currentPlayer.set(store(), i); }

}  // namespace sky
