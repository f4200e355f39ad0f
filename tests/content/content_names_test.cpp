// The engine and the backends know the game's content only by handle: none of their sources may
// quote the name of a mesh, picture, sound, ground or environment look that the game registers.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/clip_registry.hpp"
#include "engine/physics/terrain_registry.hpp"
#include "engine/render/mesh_registry.hpp"
#include "engine/render/sprite_registry.hpp"
#include "game/content/game_content.hpp"
#include "game/content/register_content.hpp"
#include "tests/support/source_files.hpp"

namespace sky {
namespace {

template <class Handle, class Registry>
void add_names(std::set<std::string>& names) {
  for (int i = 1; i <= Registry::count(); ++i)
    names.insert(std::string(Registry::name(Handle{static_cast<std::uint16_t>(i)})));
}

// Plain words that happen to name content too, used by the engine in their own sense.
const std::set<std::string> kOwnWords = {
    "warning",  // a log level
    "pause",    // the desktop input's pause action
    "restart",  // the scenario runner's command that starts the game again
};

TEST(ContentNames, NoEngineOrBackendSourceQuotesANameOfTheGamesContent) {
  register_game_content();
  std::set<std::string> names;
  add_names<MeshHandle, MeshRegistry>(names);
  add_names<SpriteHandle, SpriteRegistry>(names);
  add_names<ClipHandle, ClipRegistry>(names);
  add_names<TerrainHandle, TerrainRegistry>(names);
  for (const EnvironmentRecord& e : GameContent::environments().environments()) names.insert(e.sky);
  ASSERT_GT(names.size(), 60u) << "the game's content is registered";

  std::string found;
  for (const char* folder : {"engine", "backends"})
    for (const test::SourceFile& f : test::source_files(folder)) {
      const std::string code = test::without_comments(f.text);
      for (const std::string& n : names) {
        if (kOwnWords.count(n)) continue;
        const std::string quoted = "\"" + n + "\"";
        for (std::size_t at = code.find(quoted); at != std::string::npos; at = code.find(quoted, at + 1)) {
          const auto line = 1 + std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n');
          found += f.path + ":" + std::to_string(line) + ": " + quoted + "\n";
        }
      }
    }
  EXPECT_TRUE(found.empty()) << "content names belong in game/: register the content there and pass handles\n"
                             << found;
}

}  // namespace
}  // namespace sky
