#pragma once
// The preference store kept in a SQLite file (WAL). Each end-of-frame batch is one transaction
// committed without waiting for the disk, which already survives a killed process; a flush
// commits with a full sync so it also survives a power cut. A write that fails is logged, the
// values stay in memory, and the changes are retried on their own before each later write.
// While another program holds the file, a write waits for it at most once per interval (half a
// second, doubling up to eight); the writes in between try without waiting, so the frame loop
// never stalls frame after frame. The last flush of a run always waits.
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/sqlite/sqlite_statement.hpp"
#include "engine/store/preference_store.hpp"

namespace sky {

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  using Clock = std::chrono::steady_clock;

  // Opens or creates the store at `path`, creating its folder. A file that is not a store of
  // ours (not a database, damaged, another schema) is moved aside to "<name>.broken-<time>" with
  // one log line, and a fresh store starts in its place holding whatever could still be read.
  // Null when no store can be had (locked by another process, unreadable folder, read-only
  // file, a full disk, written by a newer version), with the reason in `why`.
  static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& path, std::string* why = nullptr);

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
  std::string save_problem() const override;
  // Writes that waited out the whole busy timeout for another program's lock.
  uint64_t lock_waits() const { return lock_waits_; }
  // Tests space the waits with a clock of their own.
  void set_clock(std::function<Clock::time_point()> now) { now_ = std::move(now); }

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
  // Whether this write may wait the busy timeout; with every wait refused, the next is pushed
  // further out.
  bool may_wait_for_lock() const;
  void note_lock(bool ok, bool waited);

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
  uint64_t lock_waits_ = 0;
  std::function<Clock::time_point()> now_ = [] { return Clock::now(); };
  Clock::time_point next_wait_ = Clock::time_point::min();
  Clock::duration wait_interval_;
};

}  // namespace sky
