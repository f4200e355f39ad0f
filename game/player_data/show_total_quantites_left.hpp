#pragma once
// A coin display that shows the stored balance in `TotalScore` every frame.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class Text;

class ShowTotalQuantitesLeft : public Behaviour {
 public:
  static constexpr const char* kClassName = "ShowTotalQuantitesLeft";
  Ref<Text> TotalScore;

  static void bind(Binder<ShowTotalQuantitesLeft>& b) { b.field("TotalScore", &ShowTotalQuantitesLeft::TotalScore); }
  void on_update() override;
};

}  // namespace sky
