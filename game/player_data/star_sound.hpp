#pragma once
// The result panel's stars: each shows its object a fixed time (scaled) after it starts, so the
// three stars of a panel pop up one after another with their sounds.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class StarSoundBase : public Behaviour {
 public:
  Ref<GameObject> StarSound_1;
  void on_start() override { start_routine(Reveal(delay())); }

 protected:
  virtual double delay() const = 0;

 private:
  Routine Reveal(double seconds);
};

class StarSound : public StarSoundBase {
 public:
  static constexpr const char* kClassName = "StarSound";
  static void bind(Binder<StarSound>& b) { b.field_fn("StarSound_1", [](StarSound& s) { return s.StarSound_1; }); }

 protected:
  double delay() const override { return 2.0; }
};

class StarSoundd : public StarSoundBase {
 public:
  static constexpr const char* kClassName = "StarSoundd";
  static void bind(Binder<StarSoundd>& b) { b.field_fn("StarSound_1", [](StarSoundd& s) { return s.StarSound_1; }); }

 protected:
  double delay() const override { return 2.5; }
};

class StarSounddd : public StarSoundBase {
 public:
  static constexpr const char* kClassName = "StarSounddd";
  static void bind(Binder<StarSounddd>& b) { b.field_fn("StarSound_1", [](StarSounddd& s) { return s.StarSound_1; }); }

 protected:
  double delay() const override { return 3.0; }
};

}  // namespace sky
