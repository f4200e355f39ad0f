/*
 * Checks a key-value preference store kept in an SQLite file by driving it through its public
 * calls and then looking at the file from outside. The fixture gives a test its own folder and
 * collects log lines, so tests can assert on what was stored and on how much was said about it. A
 * second SQLite connection, a forked process or raw byte edits play the outside world: a rival
 * writer, a full disk, a killed game, a damaged file. Blocks and resets matter throughout, because
 * destroying a store saves what is pending, and raw bytes are read or changed after that close.
 */
#include "backends/sqlite/sqlite_preference_store.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "tests/platform/temp_dir.hpp"

namespace sky {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A file that cannot be opened gives an empty string, not an error, so callers that need content
// have to check for it.
std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
// Replaces the whole file. The parent folder must already exist: a failed open is not reported and
// nothing is written.
void write_bytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A second connection to the same file, as another process would see it.
class Peer {
 public:
  // The create flag matters where a test builds a foreign database at a path with no file yet. The
  // result code is dropped, so a failed open shows up in the calls that follow.
  explicit Peer(const fs::path& p) { sqlite3_open_v2(p.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr); }
  ~Peer() { sqlite3_close_v2(db_); }
  int exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
  // Joins the first column of every row with nothing between them and writes NULL for a null, so
  // it suits queries that give one row. A query that fails before its first row gives an empty
  // string.
  std::string text(const std::string& sql) {
    std::string out;
    sqlite3_exec(
        db_, sql.c_str(),
        [](void* o, int, char** v, char**) {
          *static_cast<std::string*>(o) += v[0] ? v[0] : "NULL";
          // Any other value would make SQLite stop the query after this row.
          return 0;
        },
        &out, nullptr);
    return out;
  }
  // Throws when the query fails, for instance when there is no prefs table, because stoi gets an
  // empty string.
  int rows() { return std::stoi(text("SELECT count(*) FROM prefs")); }

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::reset_once_keys();
    // The sink holds a pointer to this fixture, so TearDown has to replace it before the fixture
    // is destroyed.
    Log::set_sink([this](LogLevel, std::string_view m) { log_.emplace_back(m); });
  }
  void TearDown() override { Log::set_sink({}); }

  // Lists files by prefix, so a -wal or -shm moved along with a store is listed as well; a caller
  // counting stores has to filter those out.
  std::vector<fs::path> broken_files() const {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(file_.parent_path()))
      if (e.path().filename().string().rfind("prefs.sqlite3.broken-", 0) == 0) out.push_back(e.path());
    return out;
  }

  // Must stay declared before file_, whose initialiser calls dir_.path().
  test::TempDir dir_;
  // The "nested" folder does not exist at the start. Opening a store has to create it, and a test
  // that writes the file by hand has to create it first.
  fs::path file_ = dir_.path() / "nested" / "prefs.sqlite3";
  std::vector<std::string> log_;
};

TEST_F(SqliteStoreTest, ValuesOfEveryTypeSurviveClosingAndReopeningTheFile) {
  const std::string awkward_key = "it's \"quoted\"; DROP TABLE prefs; --";
  // The explicit length keeps the text past the zero byte: 7 bytes of "007 caf", 2 for the
  // accented letter, 8 of " with a ", the zero, and 7 of " inside" make 25. Without it the string
  // would end at the zero.
  const std::string awkward_text = std::string("007 caf\xc3\xa9 with a \0 inside", 25);
  {
    auto store = SqlitePreferenceStore::open(file_);
    ASSERT_TRUE(store);
    store->set_int("score", -2147483647 - 1);
    store->set_int("level", 24);
    store->set_float("VolumnValue", 0.3f);
    store->set_float("slider", std::nanf(""));
    store->set_string("username", awkward_text);
    store->set_int(awkward_key, 7);
    store->set_int("gone", 1);
    store->persist();
    // The deletion and the new level come after persist, so the file still holds the old state of
    // both keys and the store's closing has to bring it up to date.
    store->delete_key("gone");
    store->set_int("level", 25);  // only the frame's last value counts
  }  // closing saves what is still pending
  auto store = SqlitePreferenceStore::open(file_);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->get_int("score"), -2147483647 - 1);
  EXPECT_EQ(store->get_int("level"), 25);
  EXPECT_EQ(store->get_float("VolumnValue"), 0.3f);
  // The fallback of 1.0 tells a stored NaN from a lost one: if the value were dropped on the way,
  // the read would give 1.0 and the check would fail.
  EXPECT_TRUE(std::isnan(store->get_float("slider", 1.0f)));
  EXPECT_EQ(store->get_string("username"), awkward_text);
  EXPECT_EQ(store->get_int(awkward_key), 7);
  EXPECT_FALSE(store->has_key("gone"));
  // Six remain: score, level, VolumnValue, slider, username and the awkward key. "gone" was
  // deleted.
  EXPECT_EQ(store->values().size(), 6u);
  EXPECT_TRUE(log_.empty());
}

TEST_F(SqliteStoreTest, AFrameOfWritesReachesTheFileAtTheEndOfTheFrameInOneTransaction) {
  auto store = SqlitePreferenceStore::open(file_);
  ASSERT_TRUE(store);
  Peer peer(file_);
  // Counts are compared with this starting value, so commits made while opening the store do not
  // matter.
  const uint64_t before = store->commit_count();
  for (int i = 0; i < 50; ++i) store->set_int("jet" + std::to_string(i), 1);
  store->set_int("score", 100);
  EXPECT_EQ(peer.rows(), 0) << "writes wait for the end of the frame";
  EXPECT_EQ(store->get_int("jet7"), 1) << "but are visible to reads at once";
  store->persist();
  EXPECT_EQ(store->commit_count(), before + 1);
  EXPECT_EQ(peer.rows(), 51);
  store->persist();
  EXPECT_EQ(store->commit_count(), before + 1) << "a frame without writes commits nothing";

  // Clearing and the write after it share one transaction. The 51 rows become 1 while the commit
  // count rises by one, so a peer has no moment in which it could see the store empty.
  store->delete_all();
  store->set_int("score", 5);
  store->flush();
  EXPECT_EQ(store->commit_count(), before + 2);
  EXPECT_EQ(peer.rows(), 1);
  EXPECT_EQ(peer.text("PRAGMA journal_mode"), "wal");
}

TEST_F(SqliteStoreTest, AnEmptyFileIsTakenAsAnEmptyStore) {
  fs::create_directories(file_.parent_path());
  write_bytes(file_, "");
  auto store = SqlitePreferenceStore::open(file_);
  ASSERT_TRUE(store);
  store->set_int("score", 9);
  store->flush();
  // Closes the first store before the file is opened again, so the value read next comes from the
  // file and not from a store still open.
  store.reset();
  EXPECT_EQ(SqlitePreferenceStore::open(file_)->get_int("score"), 9);
  EXPECT_TRUE(broken_files().empty());
}

TEST_F(SqliteStoreTest, AFileThatIsNotAStoreOfOursIsMovedAsideAndAFreshStoreWorks) {
  struct Case {
    const char* what;
    void (*make)(const fs::path&);
  };
  // Each maker builds its file at the given path, in a folder that exists but is empty. The
  // lambdas capture nothing, which is what lets them convert to plain function pointers.
  const Case cases[] = {
      {"text", [](const fs::path& p) { write_bytes(p, "score=500\nlevel=3\nthis is not a database at all\n"); }},
      {"another program's database",
       [](const fs::path& p) {
         Peer other(p);
         other.exec("CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('keep me')");
       }},
      {"a damaged store",
       [](const fs::path& p) {
         {
           // The store lives in its own block so that it is closed, and its rows are in the main
           // file, before the bytes are read back.
           auto store = SqlitePreferenceStore::open(p);
           for (int i = 0; i < 400; ++i) store->set_string("key" + std::to_string(i), std::string(100, 'x'));
         }
         std::string bytes = read_bytes(p);
         ASSERT_GT(bytes.size(), 4096u * 4);
         // Overwrites bytes 4196 to 12287. The first 4096 bytes stay intact, so the file still
         // begins like a real database and the damage lies deeper in.
         for (size_t i = 4096 + 100; i < 4096 * 3; ++i) bytes[i] = static_cast<char>(i * 37);
         write_bytes(p, bytes);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes what the previous case left, including its moved-aside file, which would otherwise
    // be counted again below.
    fs::remove_all(dir_.path());
    fs::create_directories(file_.parent_path());
    log_.clear();
    c.make(file_);
    const std::string original = read_bytes(file_);

    auto store = SqlitePreferenceStore::open(file_);
    ASSERT_TRUE(store);
    // The file and any -wal/-shm it had move together, so the old store stays readable as found.
    std::vector<fs::path> aside;
    for (auto& e : fs::directory_iterator(file_.parent_path())) {
      const std::string name = e.path().filename().string();
      if (name.rfind("prefs.sqlite3.broken-", 0) != 0) continue;
      if (name.ends_with("-wal") || name.ends_with("-shm")) {
        // Both suffixes are four characters long, so cutting four gives the name of the database
        // they belong to, which must have been moved too.
        EXPECT_TRUE(fs::exists(e.path().parent_path() / name.substr(0, name.size() - 4))) << name;
        continue;
      }
      aside.push_back(e.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(read_bytes(aside[0]), original) << "the old bytes are kept as they were";
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_THAT(log_[0], HasSubstr("moved to " + aside[0].string()));

    store->set_int("score", 500);
    store->flush();
    store.reset();
    auto again = SqlitePreferenceStore::open(file_);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->get_int("score"), 500);
  }
}

TEST_F(SqliteStoreTest, ADamagedStoreStartsAfreshWithTheValuesThatCouldStillBeRead) {
  {
    auto store = SqlitePreferenceStore::open(file_);
    // Numbering from 1000 keeps all keys the same length, so their text order is their number
    // order and key1000 comes first, far from the damaged end.
    for (int i = 0; i < 400; ++i) store->set_string("key" + std::to_string(1000 + i), std::string(100, 'x'));
  }
  std::string bytes = read_bytes(file_);
  // Leaves the first 8 bytes of the last 4096-byte page, the length of a leaf page's header, and
  // overwrites the rest, so the page still looks like a leaf but its cells are garbage.
  for (size_t i = bytes.size() - 4096 + 8; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37);
  write_bytes(file_, bytes);  // the last leaf page of the table is garbage now

  // The temporary store is destroyed at the end of this statement, so the rescued values have to
  // be in the new file before the next open reads it.
  const size_t kept = SqlitePreferenceStore::open(file_)->values().size();
  EXPECT_GT(kept, 100u);
  EXPECT_LT(kept, 400u);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_THAT(log_[0], HasSubstr("with the " + std::to_string(kept) + " values that could still be read"));
  auto again = SqlitePreferenceStore::open(file_);
  EXPECT_EQ(again->values().size(), kept) << "what was saved is in the fresh file";
  EXPECT_EQ(again->get_string("key1000"), std::string(100, 'x'));
  // Still one line: the second open found a whole file and had nothing to report.
  EXPECT_EQ(log_.size(), 1u);
}

TEST_F(SqliteStoreTest, AStoreFromANewerVersionIsLeftAloneAndNotOpened) {
  SqlitePreferenceStore::open(file_)->set_int("score", 800);
  // The temporary connection closes at the end of the statement, before the bytes are read for the
  // later comparison.
  Peer(file_).exec("PRAGMA user_version=2");
  const std::string bytes = read_bytes(file_);
  EXPECT_EQ(SqlitePreferenceStore::open(file_), nullptr);
  EXPECT_EQ(read_bytes(file_), bytes);
  EXPECT_TRUE(broken_files().empty());
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_THAT(log_[0], HasSubstr("newer version"));
}

TEST_F(SqliteStoreTest, RowsWithAValueTheirTypeCannotHoldAreSkippedAndTheRestLoads) {
  SqlitePreferenceStore::open(file_)->set_int("score", 800);
  // The columns are key, type and value. The first row claims type 0, an integer, but holds text;
  // the second has type 9, which the store does not accept. Both are counted in a single log line.
  Peer(file_).exec(
      "INSERT INTO prefs VALUES('bad int', 0, 'seven'), ('odd type', 9, 1)");
  auto store = SqlitePreferenceStore::open(file_);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->get_int("score"), 800);
  EXPECT_EQ(store->values().size(), 1u);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_THAT(log_[0], HasSubstr("2 stored values"));
}

TEST_F(SqliteStoreTest, AStoredIntegerPastWhatAnIntHoldsReadsAsTheNearestBound) {
  SqlitePreferenceStore::open(file_)->set_int("level", 3);
  // Both numbers fit SQLite's 64-bit integers but not a 32-bit int, so they are clamped to
  // 2147483647 and -2147483648, with a log line for each.
  Peer(file_).exec("INSERT INTO prefs VALUES('score', 0, 99999999999), ('TotalCash', 0, -99999999999)");
  auto store = SqlitePreferenceStore::open(file_);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->get_int("score"), 2147483647) << "a huge balance is not lost as absent";
  EXPECT_EQ(store->get_int("TotalCash"), -2147483647 - 1);
  EXPECT_EQ(store->get_int("level"), 3);
  ASSERT_EQ(log_.size(), 2u);
  EXPECT_THAT(log_[0], HasSubstr("beyond what it can hold"));
}

TEST_F(SqliteStoreTest, AFailedWriteIsLoggedKeptInMemoryAndSavedWithTheNextWrite) {
  auto store = SqlitePreferenceStore::open(file_);
  ASSERT_TRUE(store);
  Peer other(file_);
  // IMMEDIATE takes the write lock at once. A plain BEGIN would take no lock until its first
  // statement, and the store's writes would go through.
  ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);  // another writer holds the lock

  store->set_int("score", 1000);
  store->persist();
  store->set_int("Bullets", 500);
  store->flush();
  EXPECT_EQ(store->get_int("score"), 1000);
  EXPECT_TRUE(store->has_unsaved_changes());
  ASSERT_EQ(log_.size(), 1u) << "one line for the failure, not one per frame";
  EXPECT_THAT(log_[0], HasSubstr("could not save"));

  ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
  store->set_int("level", 2);
  store->persist();
  EXPECT_FALSE(store->has_unsaved_changes());
  // The inner query sorts first so the joined text comes out in a fixed order; upper case sorts
  // before lower case, which puts Bullets at the front.
  EXPECT_EQ(other.text("SELECT group_concat(key || '=' || value, ',') FROM (SELECT * FROM prefs ORDER BY key)"),
            "Bullets=500,level=2,score=1000");
  EXPECT_THAT(log_.back(), HasSubstr("works again"));
}

// The file may grow only a little: what the disk has left once a big batch has used it up.
class FullDisk {
 public:
  // The limit holds for the whole process and for any file it writes, so an instance should live
  // just as long as the writes meant to fail.
  explicit FullDisk(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // The signal's default action would end the test process.
    old_handler_ = signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
    // Starting from the saved limits keeps the hard limit as it was. Lowering that too would stop
    // an ordinary process from raising the soft limit again.
    rlimit r = saved_;
    r.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~FullDisk() {
    // The limit goes back before the signal handler, so there is no moment in which a write could
    // exceed the low limit with the default action in place.
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit saved_{};
  sighandler_t old_handler_{};
};

TEST_F(SqliteStoreTest, AFailedBatchIsRetriedOnItsOwnAndNeverHoldsALaterSmallWriteHostage) {
  auto store = SqlitePreferenceStore::open(file_);
  ASSERT_TRUE(store);
  store->set_int("score", 100);
  store->flush();
  {
    std::error_code ec;
    const auto wal = fs::file_size(file_.string() + "-wal", ec);
    // The limit is on a file's total size, so it starts from the larger of the database and its
    // WAL (0 if there is none) and adds 65536 bytes. The batch below carries 200 texts of 2000
    // bytes, 400000 in all, and cannot fit; a single score can.
    FullDisk disk(std::max<uintmax_t>(fs::file_size(file_), ec ? 0 : wal) + 64 * 1024);
    for (int i = 0; i < 200; ++i) store->set_string("note" + std::to_string(i), std::string(2000, 'n'));
    store->persist();
    EXPECT_EQ(store->unsaved_change_count(), 200u);

    store->set_int("score", 250);  // small enough to fit
    store->persist();
    store->set_int("score", 300);
    store->flush();
    EXPECT_EQ(store->unsaved_change_count(), 200u) << "only the batch that cannot fit is held";
    EXPECT_EQ(Peer(file_).text("SELECT value FROM prefs WHERE key = 'score'"), "300");
  }
  // With the limit lifted, one small write is enough to bring the held batch along.
  store->set_int("level", 2);
  store->persist();
  EXPECT_EQ(store->unsaved_change_count(), 0u);
  Peer check(file_);
  // 200 notes, the score and the level.
  EXPECT_EQ(check.rows(), 202);
  EXPECT_EQ(check.text("SELECT value FROM prefs WHERE key = 'score'"), "300") << "the held batch never overwrites newer values";
  EXPECT_THAT(log_.back(), HasSubstr("works again"));
}

TEST_F(SqliteStoreTest, AHeldValueIsNotWrittenOverANewerOneOfTheSameKey) {
  auto store = SqlitePreferenceStore::open(file_);
  ASSERT_TRUE(store);
  Peer other(file_);
  ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
  // This write fails against the lock and is held. The newer score below has to replace it, or a
  // later retry could put 1 back over 2.
  store->set_int("score", 1);
  store->persist();
  ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
  store->set_int("score", 2);
  store->persist();
  EXPECT_EQ(store->unsaved_change_count(), 0u);
  EXPECT_EQ(Peer(file_).text("SELECT value FROM prefs WHERE key = 'score'"), "2");
}

TEST_F(SqliteStoreTest, WhileAnotherProgramHoldsTheFileAWriteWaitsForItAtMostOncePerInterval) {
  auto store = SqlitePreferenceStore::open(file_);
  ASSERT_TRUE(store);
  // Time is moved by hand, so the intervals between lock waits depend on the frame count and not
  // on how fast the test runs.
  auto now = SqlitePreferenceStore::Clock::time_point{} + std::chrono::hours(1);
  store->set_clock([&] { return now; });
  Peer other(file_);
  ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);

  // A second of play at 60 frames a second, every frame writing; one in ten flushes.
  for (int frame = 0; frame < 60; ++frame) {
    store->set_int("frame", frame);
    if (frame % 10 == 9) store->flush();
    else store->persist();
    // Frame 30 starts at 30 * 16667 = 500010 microseconds, the first past half a second, and the
    // last at 983353. That leaves room for a wait at frame 0 and one at frame 30, but not for a
    // third.
    now += std::chrono::microseconds(16667);
  }
  EXPECT_EQ(store->get_int("frame"), 59);
  EXPECT_TRUE(store->has_unsaved_changes());
  EXPECT_GE(store->lock_waits(), 1u);
  EXPECT_LE(store->lock_waits(), 2u) << "one wait at the first write, one when half a second has gone";

  // The lock let go is noticed at the next write, interval or not.
  ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
  store->set_int("level", 3);
  store->persist();
  EXPECT_FALSE(store->has_unsaved_changes());
  EXPECT_EQ(Peer(file_).text("SELECT group_concat(key || '=' || value, ',') FROM (SELECT * FROM prefs ORDER BY key)"),
            "frame=59,level=3");

  // The last flush of a run waits even inside an interval, and saves once the lock goes.
  ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
  store->set_int("score", 700);
  store->persist();
  // Read after the persist above, so a wait spent there is not charged to the exit flush.
  const uint64_t waits = store->lock_waits();
  store->set_int("score", 800);
  // Gives up the lock after 60 ms, while the main thread is inside the exit flush. From here until
  // the join, the connection belongs to this thread.
  std::thread let_go([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    other.exec("COMMIT");
  });
  store->flush_before_exit();
  let_go.join();
  EXPECT_EQ(store->lock_waits(), waits) << "the wait ended with the lock let go, not by timing out";
  EXPECT_FALSE(store->has_unsaved_changes());
  EXPECT_EQ(Peer(file_).text("SELECT value FROM prefs WHERE key = 'score'"), "800");
}

// Damage that opens without an error from SQLite, each made to a store holding 60 keys.
struct Damage {
  const char* name;
  // Edits the closed file's bytes in place and may change their number.
  void (*apply)(std::string& bytes);
};

// Test names and failures show the case by its name.
void PrintTo(const Damage& c, std::ostream* os) { *os << c.name; }

class DamagedStore : public SqliteStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStore, IsMovedAsideAndAFreshWholeStoreStarts) {
  {
    auto store = SqlitePreferenceStore::open(file_);
    for (int i = 0; i < 60; ++i) store->set_int("key" + std::to_string(100 + i), i);
  }
  // Passes when the WAL is missing or empty. Rows still waiting there would not be in the bytes
  // about to be damaged.
  ASSERT_FALSE(fs::exists(file_.string() + "-wal") && fs::file_size(file_.string() + "-wal") > 0)
      << "closing checkpoints everything into the file";
  std::string bytes = read_bytes(file_);
  GetParam().apply(bytes);
  write_bytes(file_, bytes);

  auto store = SqlitePreferenceStore::open(file_);
  ASSERT_TRUE(store);
  const auto aside = broken_files();
  // Counts databases only, leaving out any -wal or -shm moved with them.
  EXPECT_EQ(std::count_if(aside.begin(), aside.end(), [](const fs::path& p) {
              return p.string().find("-wal") == std::string::npos && p.string().find("-shm") == std::string::npos;
            }),
            1);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_THAT(log_[0], HasSubstr("moved to"));
  store.reset();
  EXPECT_EQ(Peer(file_).text("PRAGMA integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStore,
    ::testing::Values(
        Damage{"CutByOneByte", [](std::string& b) { b.pop_back(); }},
        Damage{"CutByOnePage", [](std::string& b) { b.resize(b.size() - 4096); }},
        Damage{"KeysOutOfOrder",
               [](std::string& b) {
                 // The replacement has the same length, so the page layout stays valid, but key999
                 // now sits between key129 and key131 and breaks the sort order. If the text were
                 // not found, the file would stay whole and the test would fail for want of a
                 // moved file.
                 const size_t at = b.find("key130");
                 if (at != std::string::npos) b.replace(at, 6, "key999");
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, AFolderThatCannotBeCreatedGivesNoStore) {
  // A plain file takes the folder's name, so creating the folder must fail.
  write_bytes(dir_.path() / "nested", "a file where the folder should be");
  EXPECT_EQ(SqlitePreferenceStore::open(file_), nullptr);
  ASSERT_FALSE(log_.empty());
  EXPECT_THAT(log_[0], HasSubstr("cannot create the folder"));
}

// The child writes, flushes, tells the parent, then keeps writing without flushing until it is
// killed; everything flushed must be there afterwards, and the file must be whole.
TEST_F(SqliteStoreTest, AKilledWriterLosesNothingItFlushedAndLeavesAWholeFile) {
  fs::create_directories(file_.parent_path());
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    auto store = SqlitePreferenceStore::open(file_);
    // Leaves at once, without running the test framework's exit code in the child. Ending also
    // closes the pipe, so the parent's read returns 0 and its assertion fails instead of hanging.
    if (!store) _exit(2);
    for (int i = 0; i < 24; ++i) store->set_int(std::to_string(i + 1), 1);
    store->set_int("score", 4321);
    store->set_string("username", "Ace");
    store->set_int("frame", 0);
    store->flush();
    const char one = '1';
    if (write(ready[1], &one, 1) != 1) _exit(3);
    for (int frame = 1;; ++frame) {
      store->set_int("frame", frame);
      // The remainder keeps this to 64 keys that are rewritten in turn, so the table does not grow
      // for as long as the child runs.
      store->set_string("junk" + std::to_string(frame % 64), std::string(300, 'j'));
      store->persist();
    }
  }
  // While the parent kept its own copy of the write end, a child that died early would leave the
  // read below waiting forever.
  close(ready[1]);
  char got = 0;
  ASSERT_EQ(read(ready[0], &got, 1), 1) << "the child did not get as far as its flush";
  close(ready[0]);
  usleep(50 * 1000);  // let it commit frames mid-stream
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Confirms that the kill ended the child, not an early exit of its own.
  ASSERT_TRUE(WIFSIGNALED(status));

  {
    Peer check(file_);
    EXPECT_EQ(check.text("PRAGMA integrity_check"), "ok");
  }
  auto store = SqlitePreferenceStore::open(file_);
  ASSERT_TRUE(store);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(store->get_int(std::to_string(i + 1)), 1) << i + 1;
  EXPECT_EQ(store->get_int("score"), 4321);
  EXPECT_EQ(store->get_string("username"), "Ace");
  // The flush stored frame 0, so a larger number can only have come from a later persist.
  EXPECT_GT(store->get_int("frame"), 0) << "end-of-frame commits also survive a killed process";
  EXPECT_TRUE(log_.empty());
}

// Another process, for real: forked before this one opens the store (a fork would share SQLite's
// own record of this process's locks). Each query opens the store, runs and closes it again, as a
// second copy of the game or a tool would.
class PeerProcess {
 public:
  // Returns in the parent alone. The child stays in the loop below, answering one line of SQL with
  // one line of text, until the parent closes its end of the pipe. Neither the SQL nor the reply
  // may contain a newline.
  explicit PeerProcess(const fs::path& file) {
    if (pipe(ask_) != 0 || pipe(answer_) != 0) return;
    pid_ = fork();
    if (pid_ != 0) {
      close(ask_[0]);
      close(answer_[1]);
      return;
    }
    close(ask_[1]);
    close(answer_[0]);
    for (std::string sql; read_line(ask_[0], sql);) {
      // The connection is a temporary, so it is closed before the reply is sent. Once query
      // returns, the other process has already let go of the file.
      const std::string reply = Peer(file).text(sql) + "\n";
      if (write(answer_[1], reply.data(), reply.size()) != static_cast<ssize_t>(reply.size())) break;
    }
    _exit(0);
  }
  ~PeerProcess() {
    if (pid_ <= 0) return;
    // Ends the child's input, which makes its loop finish; waiting for it first would block
    // forever.
    close(ask_[1]);
    close(answer_[0]);
    waitpid(pid_, nullptr, 0);
  }
  // Gives "no answer" when the pipe fails or the child has gone, so a comparison fails with a
  // readable text.
  std::string query(const std::string& sql) {
    const std::string line = sql + "\n";
    std::string reply;
    if (write(ask_[1], line.data(), line.size()) != static_cast<ssize_t>(line.size()) || !read_line(answer_[0], reply))
      return "no answer";
    return reply;
  }

 private:
  // Reading a byte at a time stops exactly at the newline and leaves what follows in the pipe.
  // Input that ends before a newline counts as no line.
  static bool read_line(int fd, std::string& out) {
    out.clear();
    for (char c; read(fd, &c, 1) == 1;) {
      if (c == '\n') return true;
      out += c;
    }
    return false;
  }
  int ask_[2] = {-1, -1}, answer_[2] = {-1, -1};
  pid_t pid_ = -1;
};

// Were this process's locks on the store gone, another process closing it would take the last
// connection's right to fold the WAL in and delete it, and every later write of the game would go
// into the deleted file and be lost. Checking the file at start-up reads it by hand; closing such
// a second handle drops every lock the process holds on the file.
TEST_F(SqliteStoreTest, AnotherProcessClosingTheStoreLeavesTheGamesLaterWritesInTheFile) {
  fs::create_directories(file_.parent_path());
  PeerProcess other(file_);
  {
    auto first = SqlitePreferenceStore::open(file_);
    ASSERT_TRUE(first);
    first->set_int("score", 1);
  }
  auto store = SqlitePreferenceStore::open(file_);  // a store with rows: the full start-up check runs
  ASSERT_TRUE(store);
  // This also opens and closes the other process's connection while the store is open, which is
  // the event under test; the two checks after it look at the consequences.
  ASSERT_EQ(other.query("SELECT value FROM prefs WHERE key = 'score'"), "1");
  EXPECT_TRUE(fs::exists(file_.string() + "-wal")) << "the other process deleted the game's WAL";
  store->set_int("score", 2);
  store->flush();
  EXPECT_EQ(other.query("SELECT value FROM prefs WHERE key = 'score'"), "2")
      << "a write after the other process left did not reach the file";
}

}  // namespace
}  // namespace sky
