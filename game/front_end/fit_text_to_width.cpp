#include "game/front_end/fit_text_to_width.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_rect.hpp"

namespace sky {
namespace {

// Advances of the UI's bold face for ' ' to '~', in font units of a face 2384 units from its
// highest to its lowest point (the size the renderer scales to the font size). The bold face
// is the wider of the two, so this table serves labels in either.
constexpr unsigned short kBoldAdvance[95] = {
    713,  934,  1067, 1716, 1425, 2052, 1786, 627,  936,  936,  1071, 1716, 778,  850,  778,  748,  1425, 1425, 1425,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 819,  819,  1716, 1716, 1716, 1188, 2048, 1585, 1561, 1503, 1700, 1399,
    1399, 1681, 1714, 762,  762,  1587, 1305, 2038, 1714, 1741, 1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579,
    1483, 1485, 936,  748,  936,  1716, 1024, 1024, 1382, 1466, 1214, 1466, 1389, 891,  1466, 1458, 702,  702,  1362,
    702,  2134, 1458, 1407, 1466, 1466, 1010, 1219, 979,  1458, 1335, 1892, 1321, 1335, 1192, 1458, 748,  1458, 1716};
constexpr float kFaceHeight = 2384;
// Wider than any letter of the face outside the table (its widest Latin and Cyrillic capitals).
constexpr float kOtherAdvance = 2600;
// The last letter's ink and its outline reach a little past its advance.
constexpr float kOverhang = 0.2f;

}  // namespace

float FitTextToWidth::width_at_size_one(const std::string& text) {
  float units = 0, line = 0;
  for (unsigned char c : text) {
    if (c == '\n') {
      units = std::max(units, line);
      line = 0;
    } else if (c >= 0x20 && c < 0x7F) {
      line += kBoldAdvance[c - 0x20];
    } else if ((c & 0xC0) != 0x80 && c >= 0x80) {  // the first byte of a letter past the table
      line += kOtherAdvance;
    }
  }
  const float widest = std::max(units, line);
  return widest > 0 ? widest / kFaceHeight + kOverhang : 0.0f;
}

void FitTextToWidth::on_start() {
  if (const Text* t = game_object().get<Text>()) base_size_ = t->font_size;
}

void FitTextToWidth::on_late_update() {
  Text* t = game_object().get<Text>();
  const UiRect* r = game_object().get<UiRect>();
  if (!t || !r || base_size_ <= 0) return;
  const Rect2 rect = r->canvas_rect();
  const float width = rect.max.x - rect.min.x;
  if (t->text == fitted_ && width == fitted_width_) return;
  fitted_ = t->text;
  fitted_width_ = width;
  const float needed = width_at_size_one(t->text) * base_size_;
  const float scale = needed > width && needed > 0 ? std::max(min_scale, width / needed) : 1.0f;
  t->font_size = base_size_ * scale;
}

}  // namespace sky
