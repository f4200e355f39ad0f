#pragma once
// A point of a level that AI may claim; unclaimed when it starts.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"

namespace sky {

class Ponit : public Behaviour {
 public:
  static constexpr const char* kClassName = "Ponit";
  bool Assigned = false;
  void on_start() override { Assigned = false; }
  static void bind(Binder<Ponit>& b) { b.field("Assigned", &Ponit::Assigned); }
};

}  // namespace sky
