/*
 * Keeps the painters of all UI pictures in one shared table and runs them on demand. Adding a
 * picture only stores its painter; paint() calls it and checks the size of what comes back.
 */
#include "engine/render/sprite_registry.hpp"

#include "engine/content/named_registry.hpp"

namespace sky {
namespace {
NamedRegistry<SpriteHandle, SpriteRegistry::Paint>& sprites() {
  // Built on the first call, so a picture can be added even while other files' globals are still
  // being initialised.
  static NamedRegistry<SpriteHandle, SpriteRegistry::Paint> r;
  return r;
}
}  // namespace

SpriteHandle SpriteRegistry::add(std::string name, Paint paint) {
  return sprites().add(std::move(name), std::move(paint), "picture");
}
SpriteHandle SpriteRegistry::find(std::string_view name) { return sprites().find(name); }
std::string_view SpriteRegistry::name(SpriteHandle sprite) { return sprites().name(sprite); }

std::vector<std::uint8_t> SpriteRegistry::paint(SpriteHandle sprite, int size) {
  // Widened before multiplying so a large size does not overflow int; 16 gives 1024 bytes, zero or
  // less gives none.
  const std::size_t bytes = size > 0 ? static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4 : 0;
  const Paint* p = sprites().get(sprite);
  // Calling an empty std::function would throw, so one is treated like a missing picture.
  if (p && *p) {
    std::vector<std::uint8_t> px = (*p)(size);
    if (px.size() == bytes) return px;
    Log::once("picture size:" + std::string(name(sprite)),
              "picture \"" + std::string(name(sprite)) + "\" painted the wrong number of pixels: drawn empty");
  }
  return std::vector<std::uint8_t>(bytes, 0);
}
int SpriteRegistry::count() { return sprites().count(); }

}  // namespace sky
