#pragma once
// The preference store kept in a SQLite file (WAL). Each end-of-frame batch is one transaction
// committed without waiting for the disk, which already survives a killed process; a flush
// commits with a full sync so it also survives a power cut. A write that fails is logged, the
// values stay in memory, and the changes are retried on their own before each later write.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/sqlite/sqlite_statement.hpp"
#include "engine/store/preference_store.hpp"

namespace sky {

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opens or creates the store at `path`, creating its folder. A file that is not a store of
  // ours (not a database, damaged, another schema) is moved aside to "<name>.broken-<time>" with
  // one log line, and a fresh store starts in its place holding whatever could still be read.
  // Null when no store can be had (locked by another process, unreadable folder, read-only
  // file, written by a newer version): the caller falls back to memory.
  static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& path);

  // Flushes what is pending, then closes the file.
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Transactions committed so far: end-of-frame batches, durable flushes and retries.
  uint64_t commit_count() const { return commits_; }
  // True while changes that failed to reach the file wait in memory for the next write.
  bool has_unsaved_changes() const { return retry_clear_ || !retry_.empty(); }
  size_t unsaved_change_count() const override { return retry_.size() + (retry_clear_ ? 1 : 0); }

 protected:
  void write_batch(const std::vector<PrefChange>& changes, bool clear_first) override;
  void make_durable() override;

 private:
  struct Statements {
    SqliteStatement begin, commit, rollback, upsert, remove, clear, sync_full, sync_normal;
    bool ok() const;
  };

  SqlitePreferenceStore(std::filesystem::path path, sqlite3* db, bool wal);

  bool commit_changes(const std::vector<PrefChange>& changes, bool clear, bool durable);
  void note_commit(bool ok, bool durable);
  // Logs once when saving starts failing and once when it works again.
  void note_state();
  void retry_held(bool durable);

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> stmts_;
  // Without WAL (a file system that cannot share memory) every commit waits for the disk.
  bool wal_ = true;
  // A commit without a full sync happened since the last durable one.
  bool unsynced_ = false;
  // Changes of failed writes, merged by key; `retry_clear_` when a delete-all failed.
  std::vector<PrefChange> retry_;
  bool retry_clear_ = false;
  bool failing_ = false;
  std::string last_error_;
  int last_error_code_ = SQLITE_OK;  // primary result code of the last failed commit
  uint64_t commits_ = 0;
};

}  // namespace sky
