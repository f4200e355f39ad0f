// What saving costs: an end-of-frame write of one key, a `Preferences` property set (eight keys
// and a durable flush), and beside them a raw write + fsync of the same bytes in the same folder,
// which is the floor any durable save on this disk pays.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "backends/sqlite/sqlite_preference_store.hpp"
#include "engine/core/log.hpp"
#include "game/player_data/preferences.hpp"

namespace {

namespace fs = std::filesystem;
using sky::SqlitePreferenceStore;

// The eight keys a property set writes, as "key=value" lines: the payload of one save.
std::string save_payload() {
  return "level=12\nlevelUnlock=12\nscore=123456\nrateUs=1\ncontrol=1\nswordSelected=1\nsword1Unlock=0\n"
         "sword2Unlock=0\n";
}

class StoreBench : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State&) override {
    char tmpl[] = "/tmp/skyrend-bench-store-XXXXXX";
    dir_ = mkdtemp(tmpl);
    sky::Log::set_enabled(false);
    store_ = SqlitePreferenceStore::open(dir_ / "prefs.sqlite3");
    // A store the size of a played-through game.
    for (int i = 0; i < 200; ++i) store_->set_int("jet" + std::to_string(i), 1);
    store_->flush();
    sky::Preferences::bind_store(store_.get());
  }
  void TearDown(const benchmark::State&) override {
    sky::Preferences::bind_store(nullptr);
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
    sky::Log::set_enabled(true);
  }

 protected:
  fs::path dir_;
  std::unique_ptr<SqlitePreferenceStore> store_;
};

BENCHMARK_DEFINE_F(StoreBench, SetIntThenEndOfFramePersist)(benchmark::State& state) {
  int32_t coins = 0;
  for (auto _ : state) {
    store_->set_int("score", ++coins);
    store_->persist();
  }
}
BENCHMARK_REGISTER_F(StoreBench, SetIntThenEndOfFramePersist)->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(StoreBench, PreferencesInstanceSetLevel)(benchmark::State& state) {
  int32_t level = 0;
  for (auto _ : state) sky::Preferences::Instance()->setLevel(level++ % 24 + 1);
}
BENCHMARK_REGISTER_F(StoreBench, PreferencesInstanceSetLevel)->Unit(benchmark::kMicrosecond);

// The other way to make a save durable: commit the eight keys without a sync, then checkpoint
// (which syncs the WAL and then the database). Kept to show why a flush commits fully instead.
BENCHMARK_DEFINE_F(StoreBench, EightKeysThenCheckpoint)(benchmark::State& state) {
  int32_t v = 0;
  for (auto _ : state) {
    ++v;
    for (const char* k : {"level", "levelUnlock", "score", "rateUs", "control", "swordSelected", "sword1Unlock",
                          "sword2Unlock"})
      store_->set_int(k, v);
    store_->persist();
    store_->flush();  // nothing pending: syncs through a checkpoint
  }
}
BENCHMARK_REGISTER_F(StoreBench, EightKeysThenCheckpoint)->Unit(benchmark::kMicrosecond);

void raw_write(benchmark::State& state, bool sync) {
  char tmpl[] = "/tmp/skyrend-bench-store-XXXXXX";
  const fs::path dir = mkdtemp(tmpl);
  const std::string payload = save_payload();
  const int fd = ::open((dir / "raw.bin").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
  for (auto _ : state) {
    if (::pwrite(fd, payload.data(), payload.size(), 0) != static_cast<ssize_t>(payload.size())) {
      state.SkipWithError("write failed");
      break;
    }
    if (sync) ::fsync(fd);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload.size()));
  state.counters["bytes"] = static_cast<double>(payload.size());
  ::close(fd);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

void RawWriteSameBytesFsync(benchmark::State& state) { raw_write(state, true); }
void RawWriteSameBytesNoSync(benchmark::State& state) { raw_write(state, false); }
BENCHMARK(RawWriteSameBytesFsync)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawWriteSameBytesNoSync)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
