/*
 * Keeps named callbacks in the order they were first added and runs them on one shared frame.
 */
#include "engine/render/post_effect_contributors.hpp"

namespace sky {

void PostEffectContributors::add(std::string name, Contributor contributor) {
  for (auto& [n, c] : contributors_)
    if (n == name) {
      // Replaced in place, so it keeps its turn.
      c = std::move(contributor);
      return;
    }
  contributors_.emplace_back(std::move(name), std::move(contributor));
}

void PostEffectContributors::run(World& world, int width, int height, PostEffectFrame& out) const {
  for (const auto& [name, contributor] : contributors_)
    if (contributor) contributor(world, width, height, out);
}

}  // namespace sky
