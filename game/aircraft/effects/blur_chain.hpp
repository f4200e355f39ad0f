#pragma once
// The downsampling chain behind blur and bloom: how many passes an amount asks for, the spread
// value the shader gets, and which temporary targets of which sizes are copied into which.
#include <cstdint>
#include <vector>

namespace sky {

// Chain length and shader spread for a blur or bloom amount A: n = ceil(4 A), at least 1 pass;
// the spread is 4 A below 2 passes, else the fraction of the last pass mapped into [0.5, 1].
struct PassSpread {
  int passes = 1;
  float value = 0;
};
PassSpread pass_spread(float amount);

// Longest chain there is a plan for; longer ones run no chain at all.
inline constexpr int kMaxBlurPasses = 4;

// A chain endpoint: the camera's picture or one of up to three temporary targets.
enum class ChainTarget : std::int8_t { Source = -1, A = 0, B = 1, C = 2 };

// A temporary target: no depth buffer, the source picture's format.
struct ChainTargetSize {
  ChainTarget target = ChainTarget::A;
  int width = 0;
  int height = 0;
};

// One copy through the effect material's downsampling pass (pass 0).
struct ChainCopy {
  ChainTarget from = ChainTarget::Source;
  ChainTarget to = ChainTarget::A;
  int pass = 0;
  bool operator==(const ChainCopy&) const = default;
};

// The copies run in order. B and C go back to the pool right after the last copy; A ends up
// holding the blurred picture and stays valid until the composition of the same frame is drawn.
struct BlurChain {
  std::vector<ChainTargetSize> targets;
  std::vector<ChainCopy> copies;
  bool empty() const { return copies.empty(); }
  // Size of a target in this plan, {0, 0} when the plan has none such.
  ChainTargetSize size_of(ChainTarget t) const;
};

// The chain for 1 to 4 passes on a picture of width x height (sizes divided as integers, never
// below one pixel); an empty chain for any other count.
BlurChain blur_chain_plan(int passes, int width, int height);

}  // namespace sky
