#pragma once
// Names the button a panel or dialog lights first for a player on keys or a pad (home's PLAY,
// the spin's SPIN), so that Enter right after it opens presses the obvious choice instead of
// lighting the back arrow in the corner.
#include <functional>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class GameObject;

class FocusStart : public Behaviour {
 public:
  static constexpr const char* kClassName = "FocusStart";
  FocusStart() = default;
  explicit FocusStart(std::vector<Ref<GameObject>> b, bool show = true) : buttons(std::move(b)), on_show(show) {}
  // Best first: the first of these a key could reach now is lit (BUY, else SELECT & FLY).
  std::vector<Ref<GameObject>> buttons;
  // Asked before `buttons` when set (the level list's highest open level); null passes.
  std::function<GameObject*()> pick;
  // Lit as soon as the panel comes to the front while keys are in use. Off where a held key
  // must not land on a button by itself (a result's NEXT): there the first key lights it.
  bool on_show = true;
  // Lit again when the player comes back to the panel from one opened over it, in place of the
  // button that opened that one (the pause panel's RESUME, back from its briefing or shop).
  bool on_return = false;
};

}  // namespace sky
