#pragma once
// An opaque name for something the game registered (a mesh, a picture, a sound, a ground): the
// engine and the backends pass it around and look its data up in the matching registry, never
// knowing what it shows. Handle 0 is "none"; the others count up in registration order.
#include <compare>
#include <cstdint>

namespace sky {

template <class Tag>
struct ContentHandle {
  std::uint16_t index = 0;

  constexpr bool valid() const { return index != 0; }
  constexpr explicit operator bool() const { return valid(); }
  constexpr auto operator<=>(const ContentHandle&) const = default;
};

}  // namespace sky
