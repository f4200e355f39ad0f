#pragma once
// What the game adds to a frame's full-screen effect once the collector has described the frame:
// the game registers its camera effects at set-up, the frame driver runs them in order each frame.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sky {

class World;
struct PostEffectFrame;

class PostEffectContributors {
 public:
  // Fills or amends `out` for a picture of width x height pixels.
  using Contributor = std::function<void(World& world, int width, int height, PostEffectFrame& out)>;

  // A second contributor of the same name replaces the first (a set-up run twice adds nothing).
  void add(std::string name, Contributor contributor);
  void run(World& world, int width, int height, PostEffectFrame& out) const;
  bool empty() const { return contributors_.empty(); }

 private:
  std::vector<std::pair<std::string, Contributor>> contributors_;
};

}  // namespace sky
