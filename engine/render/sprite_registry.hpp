#pragma once
// Every UI picture, registered by the game at set-up under a unique name: a painter that fills a
// square of RGBA pixels (row 0 at the top), white shapes on transparent ground that the image's
// colour tints. A backend paints each picture once, into its atlas, the first time it draws
// after the picture was added. UI images name their picture; an unknown name draws a plain panel.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_handle.hpp"

namespace sky {

using SpriteHandle = ContentHandle<struct SpriteTag>;

class SpriteRegistry {
 public:
  // Returns size * size * 4 bytes.
  using Paint = std::function<std::vector<std::uint8_t>(int size)>;

  // A name already taken keeps its first painter and returns that handle.
  static SpriteHandle add(std::string name, Paint paint);
  // None for an empty or unknown name.
  static SpriteHandle find(std::string_view name);
  static std::string_view name(SpriteHandle sprite);
  // size * size * 4 bytes; all transparent for none, an unknown handle or a painter that
  // returned the wrong amount.
  static std::vector<std::uint8_t> paint(SpriteHandle sprite, int size);
  // Handles 1..count() are valid; grows as pictures are added, never shrinks.
  static int count();
};

}  // namespace sky
