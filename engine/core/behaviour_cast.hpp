#pragma once
// dynamic_cast<T*> of a behaviour, with the answer remembered per class. Whether a behaviour is
// a T depends on its own class only, and a frame asks the same few questions of the same few
// classes thousands of times (the UI walk asks every panel whether it is a canvas, a button, a
// slider, ...), while each run-time check walks the class chain comparing class names as text.
#include <array>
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
    // A few classes per question: a small table, a clash just asks again. One per thread, so a
    // worker's question never races the main thread's.
    struct Answer {
      const std::type_info* type = nullptr;
      bool is_t = false;
    };
    static thread_local std::array<Answer, 64> answers{};
    const std::type_info* type = &typeid(*b);
    Answer& a = answers[(reinterpret_cast<uintptr_t>(type) >> 4) % answers.size()];
    if (a.type != type) a = {type, dynamic_cast<T*>(b) != nullptr};
    // Known to be a T: the downcast from its one Behaviour part is the dynamic_cast's answer.
    return a.is_t ? static_cast<T*>(b) : nullptr;
  }
}

}  // namespace sky
