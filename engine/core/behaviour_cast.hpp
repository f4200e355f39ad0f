#pragma once
// dynamic_cast<T*> of a behaviour, with the answer remembered per class. Whether a behaviour is
// a T depends on its own class only, and a frame asks the same few questions of the same few
// classes thousands of times (the UI walk asks every panel whether it is a canvas, a button, a
// slider, ...), while each run-time check walks the class chain comparing class names as text.
#include <array>
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/behaviour.hpp"

namespace sky {

template <class T>
T* behaviour_cast(Behaviour* b) {
  if (!b) return nullptr;
  if constexpr (std::is_same_v<T, Behaviour>) {
    return b;
  } else if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return dynamic_cast<T*>(b);  // a cross-cast to an interface: no plain downcast to remember
  } else {
    // One word per class asked about: the class's type record, its lowest bit set for "is a T"
    // (the records are word-aligned). A clash with another class just asks again. Words are
    // read and written whole, so a thread reads either answer, each right for its own class.
    static std::array<std::atomic<uintptr_t>, 256> answers{};
    static_assert(alignof(std::type_info) >= 2);
    // Taken as a pointer first: g++ 12 folds `reinterpret_cast<uintptr_t>(&typeid(*b))` to the
    // record of Behaviour itself.
    const std::type_info* record = &typeid(*b);
    const auto type = reinterpret_cast<uintptr_t>(record);
    std::atomic<uintptr_t>& slot = answers[(type * 0x9E3779B97F4A7C15ull) >> 56];
    uintptr_t answer = slot.load(std::memory_order_relaxed);
    if ((answer & ~uintptr_t{1}) != type) {
      answer = type | (dynamic_cast<T*>(b) ? 1 : 0);
      slot.store(answer, std::memory_order_relaxed);
    }
    // Known to be a T: the downcast from its one Behaviour part is the dynamic_cast's answer.
    return (answer & 1) ? static_cast<T*>(b) : nullptr;
  }
}

}  // namespace sky
