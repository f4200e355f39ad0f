#include "backends/sqlite/sqlite_preference_store.hpp"

#include <algorithm>
#include <map>
#include <type_traits>

#include "backends/sqlite/sqlite_store_file.hpp"
#include "engine/core/log.hpp"

namespace sky {
namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kFirstLockWaitInterval{500};
constexpr std::chrono::milliseconds kLongestLockWaitInterval{8000};

bool is_lock_error(int code) { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }

// Folds `later` into `into`: one entry per key, the latest change winning, first-write order kept.
void merge_changes(std::vector<PrefChange>& into, const std::vector<PrefChange>& later) {
  std::map<std::string, size_t> slot;
  for (size_t i = 0; i < into.size(); ++i) slot[into[i].key] = i;
  for (const PrefChange& c : later) {
    auto [it, fresh] = slot.emplace(c.key, into.size());
    if (fresh) into.push_back(c);
    else into[it->second] = c;
  }
}

std::vector<PrefChange> as_changes(const std::map<std::string, PrefValue>& values) {
  std::vector<PrefChange> out;
  out.reserve(values.size());
  for (const auto& [k, v] : values) out.push_back({k, v});
  return out;
}

}  // namespace

bool SqlitePreferenceStore::Statements::ok() const {
  return begin.ok() && commit.ok() && rollback.ok() && upsert.ok() && remove.ok() && clear.ok() && sync_full.ok() &&
         sync_normal.ok();
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const fs::path& path, std::string* why) {
  using V = StoreFileProbe::Verdict;
  auto refuse = [&](const std::string& reason) -> std::unique_ptr<SqlitePreferenceStore> {
    Log::error("preference store " + path.string() + ": " + reason);
    if (why) *why = reason;
    return nullptr;
  };
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (ec) return refuse("cannot create the folder " + path.parent_path().string() + ": " + ec.message());

  StoreFileProbe probe = probe_store_file(path);
  std::map<std::string, PrefValue> salvaged;
  if (probe.verdict == V::Unavailable) return refuse("cannot be used: " + probe.reason);
  if (probe.verdict == V::Broken) {
    std::string error;
    auto aside = move_store_aside(path, error);
    if (!aside) return refuse("could not be read (" + probe.reason + ") and could not be moved aside: " + error);
    salvaged = std::move(probe.values);
    std::string line = "preference store " + path.string() + " could not be read (" + probe.reason + "): moved to " +
                       aside->string() + ", starting a fresh store";
    if (!salvaged.empty()) line += " with the " + std::to_string(salvaged.size()) + " values that could still be read";
    Log::warn(line);
    probe = probe_store_file(path);
    if (probe.verdict != V::Ready) return refuse("cannot create a fresh store: " + probe.reason);
  }
  if (probe.created) sync_directory(path.parent_path());

  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, probe.db, probe.wal));
  if (!store->stmts_->ok()) return refuse(sqlite3_errmsg(probe.db));
  if (salvaged.empty()) {
    store->load_initial(std::move(probe.values));
  } else {
    store->retry_ = as_changes(salvaged);
    store->load_initial(std::move(salvaged));
    store->make_durable();
  }
  return store;
}

std::string SqlitePreferenceStore::save_problem() const {
  return has_unsaved_changes() ? "writing " + path_.string() + " failed: " + last_error_ : std::string();
}

SqlitePreferenceStore::SqlitePreferenceStore(fs::path path, sqlite3* db, bool wal)
    : path_(std::move(path)), db_(db), wal_(wal), wait_interval_(kFirstLockWaitInterval) {
  stmts_ = std::make_unique<Statements>();
  stmts_->begin = SqliteStatement(db_, "BEGIN IMMEDIATE");
  stmts_->commit = SqliteStatement(db_, "COMMIT");
  stmts_->rollback = SqliteStatement(db_, "ROLLBACK");
  stmts_->upsert = SqliteStatement(
      db_, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  stmts_->remove = SqliteStatement(db_, "DELETE FROM prefs WHERE key = ?1");
  stmts_->clear = SqliteStatement(db_, "DELETE FROM prefs");
  stmts_->sync_full = SqliteStatement(db_, "PRAGMA synchronous=FULL");
  stmts_->sync_normal = SqliteStatement(db_, "PRAGMA synchronous=NORMAL");
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  if (stmts_ && stmts_->ok()) {
    flush_before_exit();
    if (has_unsaved_changes())
      Log::error("preference store " + path_.string() + ": closing with " + std::to_string(unsaved_change_count()) +
                 " changes that could not be saved");
  }
  stmts_.reset();
  sqlite3_close_v2(db_);
}

bool SqlitePreferenceStore::may_wait_for_lock() const { return exiting() || now_() >= next_wait_; }

void SqlitePreferenceStore::note_lock(bool ok, bool waited) {
  if (ok) {
    next_wait_ = Clock::time_point::min();
    wait_interval_ = kFirstLockWaitInterval;
  } else if (waited && is_lock_error(last_error_code_)) {
    ++lock_waits_;
    next_wait_ = now_() + wait_interval_;
    wait_interval_ = std::min<Clock::duration>(wait_interval_ * 2, kLongestLockWaitInterval);
  }
}

bool SqlitePreferenceStore::commit_changes(const std::vector<PrefChange>& changes, bool clear, bool durable) {
  Statements& s = *stmts_;
  // Between waits a locked file is tried without waiting: a lock let go is noticed at the next
  // write, and a lock still held costs the frame nothing.
  const bool wait = may_wait_for_lock();
  sqlite3_busy_timeout(db_, wait ? kBusyTimeoutMs : 0);
  // Without WAL every commit is a full one already.
  const bool raise_sync = durable && wal_;
  if (raise_sync) s.sync_full.run();
  bool ok = s.begin.run() == SQLITE_DONE;
  if (ok && clear) ok = s.clear.run() == SQLITE_DONE;
  for (size_t i = 0; ok && i < changes.size(); ++i) {
    const PrefChange& c = changes[i];
    if (c.value) {
      s.upsert.bind(1, c.key);
      s.upsert.bind(2, int64_t{store_type_code(pref_type_of(*c.value))});
      std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) s.upsert.bind(3, int64_t{v});
            else if constexpr (std::is_same_v<T, float>) s.upsert.bind(3, double{v});
            else s.upsert.bind(3, std::string_view(v));
          },
          *c.value);
      ok = s.upsert.run() == SQLITE_DONE;
    } else {
      s.remove.bind(1, c.key);
      ok = s.remove.run() == SQLITE_DONE;
    }
  }
  if (ok) ok = s.commit.run() == SQLITE_DONE;
  if (!ok) {
    last_error_ = sqlite3_errmsg(db_);
    last_error_code_ = sqlite3_extended_errcode(db_) & 0xff;
    if (!sqlite3_get_autocommit(db_)) s.rollback.run();
  }
  if (raise_sync) s.sync_normal.run();
  note_lock(ok, wait);
  return ok;
}

void SqlitePreferenceStore::note_commit(bool ok, bool durable) {
  if (!ok) return;
  ++commits_;
  // A full sync of the WAL also covers every earlier commit in it.
  unsynced_ = wal_ && !durable;
}

void SqlitePreferenceStore::note_state() {
  const bool failing = has_unsaved_changes();
  if (failing && !failing_) {
    Log::error("preference store " + path_.string() + ": could not save " + std::to_string(unsaved_change_count()) +
               " changes (" + last_error_ + "); they stay in memory and are retried with the next write");
  } else if (!failing && failing_) {
    Log::info("preference store " + path_.string() + ": saving works again");
  }
  failing_ = failing;
}

void SqlitePreferenceStore::retry_held(bool durable) {
  const bool ok = commit_changes(retry_, retry_clear_, durable);
  note_commit(ok, durable);
  if (ok) {
    retry_.clear();
    retry_clear_ = false;
  }
}

void SqlitePreferenceStore::write_batch(const std::vector<PrefChange>& changes, bool clear_first) {
  const bool durable = flushing();
  if (clear_first || retry_clear_) {
    // A delete-all must reach the file before anything written after it, so they go together;
    // a new delete-all makes every older held change moot.
    std::vector<PrefChange> batch = clear_first ? std::vector<PrefChange>{} : retry_;
    merge_changes(batch, changes);
    const bool ok = commit_changes(batch, true, durable);
    note_commit(ok, durable);
    retry_ = ok ? std::vector<PrefChange>{} : std::move(batch);
    retry_clear_ = !ok;
    note_state();
    return;
  }
  // Held changes go first, in a transaction of their own, so a batch that can never fit (a
  // full disk) holds no later change hostage.
  if (!retry_.empty()) retry_held(durable);
  // While another program holds the file, a second attempt would only wait out the busy
  // timeout again: the new changes join the held ones.
  const bool locked = has_unsaved_changes() && is_lock_error(last_error_code_);
  if (locked) {
    merge_changes(retry_, changes);
  } else if (!changes.empty()) {
    const bool ok = commit_changes(changes, false, durable);
    note_commit(ok, durable);
    if (ok) {
      // What just reached the file is newer than any held value of the same key.
      std::erase_if(retry_, [&](const PrefChange& held) {
        return std::any_of(changes.begin(), changes.end(), [&](const PrefChange& c) { return c.key == held.key; });
      });
    } else {
      merge_changes(retry_, changes);
    }
  }
  note_state();
}

void SqlitePreferenceStore::make_durable() {
  if (has_unsaved_changes()) {
    retry_held(true);
    note_state();
    if (!has_unsaved_changes()) return;
  }
  if (!unsynced_) return;
  // Nothing left to commit, but earlier end-of-frame commits have not reached the disk: a
  // checkpoint syncs the WAL before copying it into the database.
  int log_frames = 0, done_frames = 0;
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log_frames, &done_frames);
  if (rc == SQLITE_OK) {
    unsynced_ = false;
  } else {
    Log::once("prefs-checkpoint:" + path_.string(),
              "preference store " + path_.string() + ": could not sync to disk: " + sqlite3_errmsg(db_),
              LogLevel::Error);
  }
}

}  // namespace sky
