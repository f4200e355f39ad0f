// An installed game reads its assets from beside its own executable (bin/../share/skyrend/assets)
// rather than from the folder it was built in; --assets points anywhere else.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct RunResult {
  int code = -1;
  std::string output;
};

RunResult run(const std::string& command) {
  RunResult r;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.output += buf;
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// A copy of the game laid out as `cmake --install` lays it out.
class InstalledCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    prefix_ = fs::path(::testing::TempDir()) / ("skyrend_installed_" + std::to_string(::getpid()));
    fs::remove_all(prefix_);
    fs::create_directories(prefix_ / "bin");
    fs::copy_file(SKYREND_BINARY, prefix_ / "bin" / "skyrend");
    fs::permissions(prefix_ / "bin" / "skyrend", fs::perms::owner_all);
    fs::create_directories(prefix_ / "share" / "skyrend");
    fs::copy(fs::path(SKYREND_ASSET_DIR), assets(), fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(prefix_); }
  fs::path assets() const { return prefix_ / "share" / "skyrend" / "assets"; }
  std::string game(const std::string& args) const {
    return (prefix_ / "bin" / "skyrend").string() + " --headless --memory-store --frames 3 " + args;
  }

  fs::path prefix_;
};

TEST_F(InstalledCopy, ReadsTheAssetsBesideItsExecutable) {
  EXPECT_EQ(run(game("")).code, 0);
  // A damaged copy of the installed records stops the start: those are the ones it read.
  std::ofstream(assets() / "levels.json") << "{ not json";
  const RunResult broken = run(game(""));
  EXPECT_EQ(broken.code, 3) << broken.output;
  EXPECT_NE(broken.output.find(assets().string()), std::string::npos) << broken.output;
}

TEST_F(InstalledCopy, AssetsOptionPointsElsewhereAndRefusesAFolderWithoutData) {
  std::ofstream(assets() / "levels.json") << "{ not json";
  EXPECT_EQ(run(game("--assets " + std::string(SKYREND_ASSET_DIR))).code, 0);
  const RunResult empty = run(game("--assets " + prefix_.string()));
  EXPECT_EQ(empty.code, 2);
  EXPECT_NE(empty.output.find("holds no game data"), std::string::npos) << empty.output;
}

TEST(Version, PrintsTheVersionAndQuits) {
  const RunResult r = run(std::string(SKYREND_BINARY) + " --version");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.output.rfind("skyrend ", 0), 0u) << r.output;
}

}  // namespace
