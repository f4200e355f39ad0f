// The folders of game/ stand in one order, lowest first, and a folder includes only the folders
// below it. A cycle here once made a kill's consequences impossible to follow; this keeps every
// folder from reaching back up, and a new folder from joining without a place in the order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/source_files.hpp"

namespace sky {
namespace {

// Lowest first; README's map gives the same order with what each folder holds.
const std::vector<std::string> kFolderOrder = {
    "shared", "events",     "content",    "player_data", "services", "aircraft",
    "level_play", "scene_flow", "front_end", "rewards",     "scenes",
};

std::string folder_of(const std::string& path) {
  const std::string rest = path.substr(std::string("game/").size());
  const auto slash = rest.find('/');
  return slash == std::string::npos ? std::string() : rest.substr(0, slash);
}

TEST(IncludeDirection, EveryFolderOfTheGameHasAPlaceInTheOrder) {
  std::vector<std::string> found;
  for (const auto& f : test::source_files("game")) {
    const std::string folder = folder_of(f.path);
    if (!folder.empty() && std::find(found.begin(), found.end(), folder) == found.end())
      found.push_back(folder);
  }
  EXPECT_FALSE(found.empty());
  for (const auto& folder : found)
    EXPECT_NE(std::find(kFolderOrder.begin(), kFolderOrder.end(), folder), kFolderOrder.end())
        << "game/" << folder << " is missing from the folder order";
}

TEST(IncludeDirection, GameFoldersIncludeOnlyTheFoldersBelowThem) {
  const std::regex include_line(R"(#include\s+"game/([a-z_]+)/)");
  const auto rank = [](const std::string& folder) {
    return std::find(kFolderOrder.begin(), kFolderOrder.end(), folder) - kFolderOrder.begin();
  };
  for (const auto& f : test::source_files("game")) {
    const std::string from = folder_of(f.path);
    if (from.empty()) continue;  // game_setup at the top wires every folder together
    const std::string text = test::without_comments(f.text);
    for (std::sregex_iterator it(text.begin(), text.end(), include_line), end; it != end; ++it) {
      const std::string to = (*it)[1].str();
      EXPECT_LE(rank(to), rank(from)) << f.path << " (game/" << from << ") includes game/" << to
                                      << ", which stands above it";
    }
  }
}

}  // namespace
}  // namespace sky
