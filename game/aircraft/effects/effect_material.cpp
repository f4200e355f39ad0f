/*
 * Keeps one table of textures shared by all EffectMaterial instances, created on first use.
 * Setting a name again replaces its image, and an unset name gives null.
 */
#include "game/aircraft/effects/effect_material.hpp"

namespace sky {

namespace {
std::map<std::string, ImageHandle, std::less<>>& globals() {
  static std::map<std::string, ImageHandle, std::less<>> g;
  return g;
}
}  // namespace

void EffectMaterial::set_global_texture(const std::string& name, ImageHandle image) { globals()[name] = std::move(image); }

ImageHandle EffectMaterial::global_texture(std::string_view name) {
  auto it = globals().find(name);
  return it == globals().end() ? nullptr : it->second;
}

}  // namespace sky
