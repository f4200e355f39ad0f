// Level play builds on the flight kit, the flight kit on player data, and all three on the
// game's events: no folder reaches back up. A cycle here once made a kill's consequences
// impossible to follow; this keeps it from coming back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/source_files.hpp"

namespace sky {
namespace {

TEST(IncludeDirection, GameFoldersIncludeOnlyTheFoldersBelowThem) {
  struct Rule {
    const char* folder;
    std::vector<std::string> must_not_include;
  };
  const Rule rules[] = {
      {"game/events", {"game/"}},
      {"game/player_data", {"game/aircraft/", "game/level_play/"}},
      {"game/aircraft", {"game/level_play/"}},
  };
  for (const Rule& r : rules) {
    const auto files = test::source_files(r.folder);
    EXPECT_FALSE(files.empty()) << r.folder;
    for (const auto& f : files)
      for (const std::string& banned : r.must_not_include)
        EXPECT_EQ(f.text.find("#include \"" + banned), std::string::npos) << f.path << " includes " << banned;
  }
}

}  // namespace
}  // namespace sky
