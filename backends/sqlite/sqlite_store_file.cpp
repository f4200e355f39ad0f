#include "backends/sqlite/sqlite_store_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>

#include "backends/sqlite/sqlite_statement.hpp"
#include "engine/core/log.hpp"

namespace sky {
namespace fs = std::filesystem;

namespace {

// 'SKYR': marks the file as ours, so another program's database found at our path is not
// mistaken for an empty store.
constexpr int kApplicationId = 0x534B5952;
constexpr int kSchemaVersion = 1;

// On-disk type codes; fixed, independent of the in-memory enum.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeText = 2;

// `value` has no declared type on purpose: no column affinity, so a text "007" stays text.
constexpr const char* kSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

bool is_damage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

StoreFileProbe fail(StoreFileProbe p, sqlite3* db, StoreFileProbe::Verdict v, std::string reason) {
  // The reason goes into one log line.
  for (char& c : reason)
    if (c == '\n' || c == '\r') c = ' ';
  // Closing a damaged file must not checkpoint its WAL into it: the old bytes are kept as found.
  if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close_v2(db);
  p.db = nullptr;
  p.verdict = v;
  p.reason = std::move(reason);
  return p;
}

StoreFileProbe::Verdict verdict_for(int rc) {
  return is_damage(rc) ? StoreFileProbe::Verdict::Broken : StoreFileProbe::Verdict::Unavailable;
}

// The single integer a query yields, or the error code.
int query_int(sqlite3* db, const char* sql, int64_t& out) {
  SqliteStatement st(db, sql);
  if (!st.ok()) return st.prepare_result();
  const int rc = st.step();
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
  out = st.column_int(0);
  return SQLITE_OK;
}

std::optional<PrefValue> decode(const SqliteStatement& st) {
  const int64_t type = st.column_int(1);
  const int col = st.column_type(2);
  switch (type) {
    case kTypeInt:
      if (col == SQLITE_INTEGER) {
        // A number past what an int holds (an old wrapped balance, a hand-edited file) reads as
        // the nearest bound rather than as absent: a huge balance must not turn into 0 coins.
        constexpr int64_t kLeast = std::numeric_limits<int32_t>::min(), kMost = std::numeric_limits<int32_t>::max();
        const int64_t v = st.column_int(2);
        if (v < kLeast || v > kMost)
          Log::once("store-int-bound:" + st.column_text(0),
                    "stored \"" + st.column_text(0) + "\" holds " + std::to_string(v) + ", beyond what it can hold: reading " +
                        std::to_string(std::clamp(v, kLeast, kMost)));
        return PrefValue{static_cast<int32_t>(std::clamp(v, kLeast, kMost))};
      }
      return std::nullopt;
    case kTypeFloat:
      if (col == SQLITE_FLOAT || col == SQLITE_INTEGER) return PrefValue{static_cast<float>(st.column_double(2))};
      // SQLite keeps a NaN as NULL.
      if (col == SQLITE_NULL) return PrefValue{std::numeric_limits<float>::quiet_NaN()};
      return std::nullopt;
    case kTypeText:
      if (col == SQLITE_TEXT || col == SQLITE_BLOB) return PrefValue{st.column_text(2)};
      if (col == SQLITE_NULL) return PrefValue{std::string()};
      return std::nullopt;
  }
  return std::nullopt;
}

bool has_expected_columns(sqlite3* db) {
  SqliteStatement st(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
  const char* expected[] = {"key", "type", "value"};
  size_t n = 0;
  while (st.step() == SQLITE_ROW) {
    if (n >= 3 || st.column_text(0) != expected[n]) return false;
    ++n;
  }
  return n == 3;
}

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

uint32_t big_endian32(const unsigned char* b) {
  return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | uint32_t{b[3]};
}

// Why the file is shorter than it should be, or empty. SQLite reads a cut page as zeros and
// both of its checks can pass it, so the length is checked by hand: a store file always holds
// whole pages, and (with no WAL to replay) at least as many as its header counts.
std::string cut_short(const fs::path& path, const fs::path& wal) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec || size < 100) return {};
  unsigned char header[100];
  {
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {};
  }
  if (std::memcmp(header, "SQLite format 3", 16) != 0) return {};  // SQLite names that itself
  const uint32_t raw = uint32_t{header[16]} << 8 | header[17];
  const uint64_t page = raw == 1 ? 65536 : raw;
  if (page < 512 || (page & (page - 1)) != 0) return {};
  if (size % page != 0)
    return "cut short: " + std::to_string(size) + " bytes is not a whole number of " + std::to_string(page) + "-byte pages";
  // The header's page count holds when the change counter it was written with is current.
  const uint32_t counted = big_endian32(header + 28);
  const bool count_valid = counted != 0 && big_endian32(header + 24) == big_endian32(header + 92);
  const auto wal_size = fs::file_size(wal, ec);
  const bool wal_pending = !ec && wal_size > 0;  // an interrupted checkpoint is finished from the WAL
  if (count_valid && !wal_pending && counted > size / page)
    return "cut short: the header counts " + std::to_string(counted) + " pages, the file holds " + std::to_string(size / page);
  return {};
}

}  // namespace

int store_type_code(PrefType t) {
  switch (t) {
    case PrefType::Int: return kTypeInt;
    case PrefType::Float: return kTypeFloat;
    case PrefType::Text: return kTypeText;
  }
  return kTypeText;
}

StoreFileProbe probe_store_file(const fs::path& path) {
  using V = StoreFileProbe::Verdict;
  StoreFileProbe p;
  std::error_code ec;
  const auto status = fs::status(path, ec);
  p.created = !fs::exists(status);
  if (fs::exists(status) && !fs::is_regular_file(status)) return fail(std::move(p), nullptr, V::Broken, "not a regular file");
  // An empty file is taken as a new store (SQLite does so too), but a store that held progress
  // does not become empty on its own: someone or something cut it, and the player should hear.
  if (!p.created && fs::file_size(path, ec) == 0 && !ec)
    Log::warn("preference store " + path.string() + " is an empty file (0 bytes): starting a fresh store in it");

  // Read by hand before SQLite opens the file: closing another descriptor of an open database
  // drops every lock this process holds on it.
  const std::string cut = p.created ? std::string() : cut_short(path, path.string() + "-wal");
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return fail(std::move(p), db, verdict_for(rc), why);
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (sqlite3_db_readonly(db, "main") == 1) return fail(std::move(p), db, V::Unavailable, "the file is read-only");

  int64_t objects = 0;
  rc = query_int(db, "SELECT count(*) FROM sqlite_master", objects);
  if (rc != SQLITE_OK) return fail(std::move(p), db, verdict_for(rc), sqlite3_errmsg(db));

  const bool empty = objects == 0;
  if (!empty) {
    int64_t app_id = 0, version = 0;
    if ((rc = query_int(db, "PRAGMA application_id", app_id)) != SQLITE_OK ||
        (rc = query_int(db, "PRAGMA user_version", version)) != SQLITE_OK)
      return fail(std::move(p), db, verdict_for(rc), sqlite3_errmsg(db));
    if (app_id != kApplicationId) return fail(std::move(p), db, V::Broken, "a database of another program");
    if (version > kSchemaVersion)
      return fail(std::move(p), db, V::Unavailable,
                  "written by a newer version of the game (schema " + std::to_string(version) + ")");
    if (version != kSchemaVersion || !has_expected_columns(db))
      return fail(std::move(p), db, V::Broken, "unknown layout (schema " + std::to_string(version) + ")");

    // A damaged page may still leave most rows readable: read what we can before judging. The
    // store is small, so the full check (key order, NOT NULL) costs little on every start.
    std::string damage = cut;
    if (damage.empty()) {
      SqliteStatement check(db, "PRAGMA integrity_check(1)");
      rc = check.step();
      if (rc == SQLITE_ROW && check.column_text(0) != "ok") damage = "damaged: " + check.column_text(0);
      else if (rc != SQLITE_ROW && is_damage(rc)) damage = std::string("damaged: ") + sqlite3_errmsg(db);
      else if (rc != SQLITE_ROW) return fail(std::move(p), db, V::Unavailable, sqlite3_errmsg(db));
    }
    size_t unreadable = 0;
    SqliteStatement rows(db, "SELECT key, type, value FROM prefs");
    if (!rows.ok()) {
      if (!is_damage(rows.prepare_result())) return fail(std::move(p), db, V::Unavailable, sqlite3_errmsg(db));
      if (damage.empty()) damage = std::string("damaged: ") + sqlite3_errmsg(db);
    } else {
      while ((rc = rows.step()) == SQLITE_ROW) {
        if (auto v = decode(rows)) p.values[rows.column_text(0)] = std::move(*v);
        else ++unreadable;
      }
      if (rc != SQLITE_DONE) {
        if (!is_damage(rc)) return fail(std::move(p), db, V::Unavailable, sqlite3_errmsg(db));
        if (damage.empty()) damage = std::string("damaged: ") + sqlite3_errmsg(db);
      }
    }
    if (unreadable)
      Log::warn("preference store " + path.string() + ": " + std::to_string(unreadable) +
                " stored values have a type they cannot hold and are ignored");
    if (!damage.empty()) return fail(std::move(p), db, V::Broken, damage);
  }

  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  {
    SqliteStatement mode(db, "PRAGMA journal_mode=WAL");
    rc = mode.step();
    if (rc != SQLITE_ROW) return fail(std::move(p), db, verdict_for(rc), sqlite3_errmsg(db));
    p.wal = mode.column_text(0) == "wal";
  }
  if (!p.wal) Log::warn("preference store " + path.string() + ": WAL is not available here; every write waits for the disk");
  if ((rc = exec(db, p.wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL")) != SQLITE_OK)
    return fail(std::move(p), db, verdict_for(rc), sqlite3_errmsg(db));
  if (empty) {
    const std::string init = std::string("BEGIN IMMEDIATE; ") + kSchema + "; PRAGMA application_id=" +
                             std::to_string(kApplicationId) + "; PRAGMA user_version=" +
                             std::to_string(kSchemaVersion) + "; COMMIT";
    if ((rc = exec(db, init.c_str())) != SQLITE_OK) {
      std::string why = sqlite3_errmsg(db);
      exec(db, "ROLLBACK");
      return fail(std::move(p), db, verdict_for(rc), "cannot create the store: " + why);
    }
  }
  p.db = db;
  p.verdict = V::Ready;
  return p;
}

std::map<std::string, PrefValue> read_store_values(const fs::path& path) {
  std::map<std::string, PrefValue> values;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return values;
  // immutable: no lock taken and no -shm made, so a read-only folder or a full disk can still be
  // read; what a writer holding the file has not yet checkpointed is not seen.
  std::string uri = "file:";
  for (const char c : path.string()) {
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
      uri += hex;
    } else {
      uri += c;
    }
  }
  uri += "?immutable=1";
  // The run keeps nothing either way; the player is told when the progress on disk cannot be
  // shown either, so an empty game is not taken for lost progress.
  auto unread = [&](const std::string& why) {
    Log::warn("the store " + path.string() + " could not be read either (" + why + "): this run shows a new game");
  };
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    unread(db ? sqlite3_errmsg(db) : "out of memory");
  } else if (int64_t app_id = 0; query_int(db, "PRAGMA application_id", app_id) != SQLITE_OK || app_id != kApplicationId) {
    unread("not a store of this game");
  } else {
    SqliteStatement rows(db, "SELECT key, type, value FROM prefs");
    int undecoded = 0;
    while (rows.ok() && rows.step() == SQLITE_ROW) {
      if (auto v = decode(rows)) values[rows.column_text(0)] = std::move(*v);
      else ++undecoded;
    }
    if (!rows.ok()) unread(sqlite3_errmsg(db));
    else if (undecoded > 0)
      Log::warn("the store " + path.string() + ": " + std::to_string(undecoded) + " values could not be read and show their defaults");
  }
  sqlite3_close_v2(db);
  return values;
}

std::optional<fs::path> move_store_aside(const fs::path& path, std::string& error) {
  const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);

  const char* companions[] = {"-wal", "-shm", "-journal"};
  auto taken = [&](const fs::path& p) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(p, ec))) return true;
    for (const char* c : companions)
      if (fs::exists(fs::symlink_status(p.string() + c, ec))) return true;
    return false;
  };
  fs::path target = path.string() + ".broken-" + stamp;
  for (int n = 2; taken(target); ++n) target = path.string() + ".broken-" + stamp + "-" + std::to_string(n);

  // Companions first: a WAL left behind would be replayed into the fresh store.
  std::vector<std::pair<fs::path, fs::path>> moved;
  auto undo = [&] {
    std::error_code ec;
    for (auto& [from, to] : moved) fs::rename(to, from, ec);
  };
  for (const char* c : companions) {
    const fs::path from = path.string() + c;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    const fs::path to = target.string() + c;
    fs::rename(from, to, ec);
    if (ec) {
      error = "cannot rename " + from.string() + ": " + ec.message();
      undo();
      return std::nullopt;
    }
    moved.emplace_back(from, to);
  }
  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) {
    error = "cannot rename " + path.string() + ": " + ec.message();
    undo();
    return std::nullopt;
  }
  sync_directory(path.parent_path());
  return target;
}

void sync_directory(const fs::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace sky
