/*
 * Plans a blur by arithmetic alone and draws nothing. pass_spread turns an amount into a pass
 * count and a shader value; blur_chain_plan turns a count into target sizes and ordered copies,
 * the last of which always writes A.
 */
#include "game/aircraft/effects/blur_chain.hpp"

#include <algorithm>
#include <cmath>

namespace sky {

PassSpread pass_spread(float amount) {
  const float a4 = amount * 4.0f;
  const int n = static_cast<int>(std::ceil(a4));
  PassSpread r;
  r.passes = n > 1 ? n : 1;
  // Amount 0.6 gives a4 = 2.4, 3 passes and 0.4 * 0.5 + 0.5 = 0.7. The 0.001 makes a whole a4
  // count as a full last pass: at 2 the value is 1, not 0.5.
  r.value = n < 2 ? a4 : (a4 - std::floor(a4 - 0.001f)) * 0.5f + 0.5f;
  return r;
}

ChainTargetSize BlurChain::size_of(ChainTarget t) const {
  for (const auto& s : targets)
    if (s.target == t) return s;
  return {t, 0, 0};
}

BlurChain blur_chain_plan(int passes, int width, int height) {
  using T = ChainTarget;
  // A zero-sized target cannot be made: a tiny window still gets one-pixel targets.
  auto sized = [&](T t, int div) { return ChainTargetSize{t, std::max(1, width / div), std::max(1, height / div)}; };
  BlurChain c;
  switch (passes) {
    case 1:
      c.targets = {sized(T::A, 2)};
      c.copies = {{T::Source, T::A}};
      break;
    case 2:
      c.targets = {sized(T::A, 2), sized(T::B, 4)};
      c.copies = {{T::Source, T::B}, {T::B, T::A}};
      break;
    case 3:
      c.targets = {sized(T::A, 4), sized(T::B, 8)};
      c.copies = {{T::Source, T::A}, {T::A, T::B}, {T::B, T::A}};
      break;
    case 4:
      // The chain shrinks step by step and climbs back: 1920 x 1080 gives A 480 x 270, B 240 x 135
      // and C 120 x 67.
      c.targets = {sized(T::A, 4), sized(T::B, 8), sized(T::C, 16)};
      c.copies = {{T::Source, T::A}, {T::A, T::B}, {T::B, T::C}, {T::C, T::B}, {T::B, T::A}};
      break;
    // Amounts above 1 ask for 5 or more passes and end up here with an empty plan.
    default:
      break;
  }
  return c;
}

}  // namespace sky
