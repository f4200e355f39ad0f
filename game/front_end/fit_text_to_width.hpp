#pragma once
// Keeps a one-line label that shows text the player typed (a pilot name) inside its rectangle:
// when the text would run past the rectangle's width, the font shrinks until it fits.
#include <string>

#include "engine/core/behaviour.hpp"

namespace sky {

class FitTextToWidth : public Behaviour {
 public:
  static constexpr const char* kClassName = "FitTextToWidth";
  // Never smaller than this share of the label's own size, so a name stays readable (at the
  // name limit of 16 of the widest letters the header still fits).
  float min_scale = 0.4f;

  // Width of `text` drawn at font size 1 in the UI's bold face, erring wide: the widest letters
  // are counted as they are, and any letter outside the basic Latin set as the widest there is.
  static float width_at_size_one(const std::string& text);

  void on_start() override;
  void on_late_update() override;

 private:
  float base_size_ = 0;
  std::string fitted_;
  float fitted_width_ = -1;
};

}  // namespace sky
