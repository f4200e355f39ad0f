#pragma once
// Opening the preference file: telling a store we can use from one that is damaged or not ours
// (moved aside, never deleted) and from one we merely cannot reach right now (left untouched).
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/preference_store.hpp"

namespace sky {

// A second copy of the game holding the write lock gets this long before we give up.
constexpr int kBusyTimeoutMs = 250;

struct StoreFileProbe {
  enum class Verdict {
    Ready,        // `db` is open, in the store's schema, `values` holds every row
    Broken,       // not a store of ours or damaged: move it aside; `values` is what could be read
    Unavailable,  // locked, unreadable, read-only or from a newer version: leave it alone
  };
  Verdict verdict = Verdict::Unavailable;
  std::string reason;
  sqlite3* db = nullptr;  // owned by the receiver when Ready, null otherwise
  bool wal = false;       // the file is in WAL mode
  bool created = false;   // the file did not exist before
  std::map<std::string, PrefValue> values;
};

// The on-disk code of a value type (kept apart from the in-memory enum so it never shifts).
int store_type_code(PrefType t);

// Opens `path` (creating an empty store when nothing is there) and checks it.
StoreFileProbe probe_store_file(const std::filesystem::path& path);

// What a store file holds, read without writing anything (not even a lock or a shared-memory
// file), for a run that cannot open it for writing: the player still sees their progress.
// Empty when nothing can be read.
std::map<std::string, PrefValue> read_store_values(const std::filesystem::path& path);

// Renames the file and its -wal/-shm/-journal companions to "<name>.broken-<UTC time>" (plus a
// counter if that name is taken) so the old bytes stay together. Empty when it could not.
std::optional<std::filesystem::path> move_store_aside(const std::filesystem::path& path, std::string& error);

// Makes a rename or a newly created file in `dir` survive a power cut.
void sync_directory(const std::filesystem::path& dir);

}  // namespace sky
