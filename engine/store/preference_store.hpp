#pragma once
// The persistent key-value preference store: integers, floats and texts by key. Reads come from
// memory; a write is visible at once and is handed to the backend at the end of the frame in
// one batch (`persist`); `flush` makes everything written so far durable.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sky {

using PrefValue = std::variant<int32_t, float, std::string>;

enum class PrefType { Int, Float, Text };
PrefType pref_type_of(const PrefValue& v);
const char* pref_type_name(PrefType t);

// One change waiting to be persisted: a value, or a removal when `value` is empty.
struct PrefChange {
  std::string key;
  std::optional<PrefValue> value;
};

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // A read of an absent key, or of a key holding another type, gives `absent` (the latter logs).
  int32_t get_int(const std::string& key, int32_t absent = 0) const;
  float get_float(const std::string& key, float absent = 0.0f) const;
  std::string get_string(const std::string& key, const std::string& absent = "") const;
  bool has_key(const std::string& key) const;
  std::optional<PrefValue> get(const std::string& key) const;

  void set_int(const std::string& key, int32_t v) { set(key, v); }
  void set_float(const std::string& key, float v) { set(key, v); }
  void set_string(const std::string& key, const std::string& v) { set(key, PrefValue{v}); }
  void set(const std::string& key, PrefValue v);
  void delete_key(const std::string& key);
  void delete_all();

  const std::map<std::string, PrefValue>& values() const { return values_; }

  // End of frame: hands every change since the last call to the backend as one batch.
  void persist();
  // Persists pending changes and asks the backend to make them durable.
  void flush();
  // The last flush of a run: like `flush`, but a backend that spaces out its waits for a file
  // another program holds waits for it now, as this is the last chance to save.
  void flush_before_exit();
  // Changes the backend could not save (a full disk, a file locked by another program); they
  // stay readable in memory and are retried. The player is told while this is above 0.
  virtual size_t unsaved_change_count() const { return 0; }
  // Why changes are not reaching the disk, in words for the player and the log (the backend's
  // error, or why the file could not be opened); empty while saving works.
  virtual std::string save_problem() const { return {}; }
  // True when nothing of this run can ever be kept: the store stands in for a file that could
  // not be opened. The player is told for the whole run, changes or not.
  virtual bool keeps_nothing() const { return false; }

 protected:
  // Loads the initial contents (backends call this once after opening).
  void load_initial(std::map<std::string, PrefValue> values) { values_ = std::move(values); }
  virtual void write_batch(const std::vector<PrefChange>& changes, bool clear_first) { (void)changes; (void)clear_first; }
  virtual void make_durable() {}
  // True while `flush` hands its batch over, so a backend can commit that batch durably at once
  // instead of syncing a second time in `make_durable`.
  bool flushing() const { return flushing_; }
  // True during `flush_before_exit`.
  bool exiting() const { return exiting_; }

 private:
  std::map<std::string, PrefValue> values_;
  std::vector<PrefChange> pending_;
  bool pending_clear_ = false;
  bool flushing_ = false;
  bool exiting_ = false;
};

// The store used by tests and by `--memory-store`: nothing outlives the process.
class MemoryPreferenceStore final : public PreferenceStore {};

// Stands in for a store file that could not be opened for writing (read-only, locked by another
// program, a full disk, a folder that cannot be made): the run plays on from memory, and
// everything it changes is counted as unsaved so the player and the exit status hear of it.
class UnopenedPreferenceStore final : public PreferenceStore {
 public:
  UnopenedPreferenceStore(std::string file, std::string reason, std::map<std::string, PrefValue> values = {});
  size_t unsaved_change_count() const override { return changed_.size() + (cleared_ ? 1 : 0); }
  std::string save_problem() const override;
  bool keeps_nothing() const override { return true; }

 protected:
  void write_batch(const std::vector<PrefChange>& changes, bool clear_first) override;

 private:
  std::string file_, reason_;
  std::map<std::string, bool> changed_;
  bool cleared_ = false;
};

}  // namespace sky
