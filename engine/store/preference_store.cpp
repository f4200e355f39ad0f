/*
 * Keeps preferences in a map that answers reads and in a queue of changes for the backend. Setting
 * and deleting update both at once; persist folds the queue into one batch for write_batch, and
 * flush follows that with make_durable. The store for an unopened file only notes which keys
 * changed, so that it can report them as unsaved.
 */
#include "engine/store/preference_store.hpp"

#include "engine/core/log.hpp"

namespace sky {

// The cast holds only while PrefType lists its values in the order of PrefValue's alternatives: a
// float has index 1, and Float is 1.
PrefType pref_type_of(const PrefValue& v) { return static_cast<PrefType>(v.index()); }

const char* pref_type_name(PrefType t) {
  switch (t) {
    case PrefType::Int: return "int";
    case PrefType::Float: return "float";
    case PrefType::Text: return "text";
  }
  return "?";
}

namespace {
template <class T>
T read_as(const std::map<std::string, PrefValue>& values, const std::string& key, const T& absent, PrefType want) {
  auto it = values.find(key);
  if (it == values.end()) return absent;
  // Types are never converted: an int read as a float gives the caller's default.
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  Log::once("pref-type:" + key, "preference \"" + key + "\" holds " + pref_type_name(pref_type_of(it->second)) +
                                    ", read as " + pref_type_name(want) + ": using the default");
  return absent;
}
}  // namespace

int32_t PreferenceStore::get_int(const std::string& key, int32_t absent) const {
  return read_as<int32_t>(values_, key, absent, PrefType::Int);
}
float PreferenceStore::get_float(const std::string& key, float absent) const {
  return read_as<float>(values_, key, absent, PrefType::Float);
}
std::string PreferenceStore::get_string(const std::string& key, const std::string& absent) const {
  return read_as<std::string>(values_, key, absent, PrefType::Text);
}
bool PreferenceStore::has_key(const std::string& key) const { return values_.count(key) != 0; }

std::optional<PrefValue> PreferenceStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void PreferenceStore::set(const std::string& key, PrefValue v) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second.index() != v.index()) {
    Log::once("pref-retype:" + key, "preference \"" + key + "\" changes type from " +
                                        pref_type_name(pref_type_of(it->second)) + " to " +
                                        pref_type_name(pref_type_of(v)));
  }
  values_[key] = v;
  pending_.push_back({key, std::move(v)});
}

void PreferenceStore::delete_key(const std::string& key) {
  // Removing an absent key queues nothing for the backend.
  if (values_.erase(key) == 0) return;
  pending_.push_back({key, std::nullopt});
}

void PreferenceStore::delete_all() {
  values_.clear();
  // Queued changes would be wiped by the clear anyway; those made later are written after it.
  pending_.clear();
  pending_clear_ = true;
}

void PreferenceStore::persist() {
  if (pending_.empty() && !pending_clear_) return;
  // Only the last change of each key matters; the batch keeps first-write order otherwise.
  std::vector<PrefChange> batch;
  std::map<std::string, size_t> slot;
  for (auto& c : pending_) {
    // Maps a key to its place in the batch: a=1, b=2, a=3 becomes a=3, b=2. The key is copied
    // here, before c is moved from.
    auto [it, fresh] = slot.emplace(c.key, batch.size());
    if (fresh) batch.push_back(std::move(c));
    else batch[it->second] = std::move(c);
  }
  write_batch(batch, pending_clear_);
  pending_.clear();
  pending_clear_ = false;
}

void PreferenceStore::flush() {
  flushing_ = true;
  persist();
  flushing_ = false;
  // Runs even when nothing was pending, since batches from earlier frames may not be durable yet.
  make_durable();
}

void PreferenceStore::flush_before_exit() {
  exiting_ = true;
  flush();
  exiting_ = false;
}

UnopenedPreferenceStore::UnopenedPreferenceStore(std::string file, std::string reason,
                                                 std::map<std::string, PrefValue> values)
    : file_(std::move(file)), reason_(std::move(reason)) {
  // Bypasses set, so the starting values don't count as unsaved.
  load_initial(std::move(values));
}

std::string UnopenedPreferenceStore::save_problem() const {
  return "the store " + file_ + " could not be opened (" + reason_ + ")";
}

void UnopenedPreferenceStore::write_batch(const std::vector<PrefChange>& changes, bool clear_first) {
  if (clear_first) {
    // A clear counts as one change: three changed keys, then delete_all and one set, report 2.
    changed_.clear();
    cleared_ = true;
  }
  for (const PrefChange& c : changes) changed_[c.key] = true;
}

}  // namespace sky
