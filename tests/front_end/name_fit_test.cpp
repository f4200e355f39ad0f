// Pilot names are typed by the player: on the home header and the pilot card a long name of
// wide letters shrinks to its label's width, and a usual name keeps the label's size.
#include <gtest/gtest.h>

#include "backends/sdl_gl/font_atlas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/front_end/fit_text_to_width.hpp"
#include "game/front_end/profile.hpp"
#include "tests/front_end/menu_world.hpp"

namespace sky::test {
namespace {

// Each entry has at most 16 characters, the length the labels show uncut, so the panel test can
// expect its text back unchanged. Sixteen Ж take 32 bytes in UTF-8 but still count as 16
// characters.
const char* const kNames[] = {"Arlo Venn", "WWWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMMM", "@@@@%%%%mmmmwwww",
                              "Zoë \"Ace\" O'Ryan", "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", "ÆÆÆÆ😀😀😀😀"};

float label_width(const Text& t) {
  const Rect2 r = t.game_object().get<UiRect>()->canvas_rect();
  return r.max.x - r.min.x;
}

// The fitting relies on this estimate, which scales in proportion to the font size. Were it
// narrower than the drawn text in either weight, a name could pass the fit and still run out of
// its label.
TEST(NameFit, TheWidthEstimateIsNeverNarrowerThanTheUiFontDrawsIt) {
  FontAtlas atlas;
  if (!atlas.load()) GTEST_SKIP() << "the UI's fonts are not installed";
  for (const char* name : kNames)
    for (bool bold : {false, true})
      EXPECT_GE(FitTextToWidth::width_at_size_one(name) * 28.0f, atlas.measure(name, 28.0f, bold).x) << name << " bold " << bold;
}

TEST(NameFit, TheHomeHeaderAndThePilotCardFitEveryName) {
  for (const char* name : kNames) {
    MenuWorld m;
    m.store().set_int("avatar1", 1);
    m.store().set_string("name", name);
    m.store().set_string("username", name);
    m.open_menu();
    m.get<Profile>("Profile").game_object().set_active(true);
    m.frames(2);
    const Text& header = *m.w.find("HeaderName")->get<Text>();
    const Text& shown = *m.get<Profile>("Profile").DisplayText;
    for (const Text* t : {&header, &shown}) {
      ASSERT_EQ(t->text, name);
      // The width at size one times the chosen size is the estimated width of the text; 0.01
      // allows for float rounding.
      EXPECT_LE(FitTextToWidth::width_at_size_one(name) * t->font_size, label_width(*t) + 0.01f) << name;
    }
    if (std::string(name) == "Arlo Venn") { EXPECT_EQ(header.font_size, 28.0f); }
  }
}

// The shown text is cut to 16 characters, the last an ellipsis (E2 80 A6 in UTF-8). The escape
// character, the newline and the invalid bytes do not count: "Ace[31m" gives 7 characters, and 8
// M's bring it to 15 before the ellipsis.
TEST(NameFit, AStoredNameTooLongOrNotPrintableIsShownBoundedAndClean) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.store().set_string("name", std::string(100000, 'W'));
  m.store().set_string("username", "Ace\x1B[31m\n\xC0\xAF\xFF" + std::string(100000, 'M'));
  m.open_menu();
  m.get<Profile>("Profile").game_object().set_active(true);
  m.frames(2);
  const Text& header = *m.w.find("HeaderName")->get<Text>();
  const Text& shown = *m.get<Profile>("Profile").DisplayText;
  EXPECT_EQ(header.text, std::string(15, 'W') + "\xE2\x80\xA6");
  EXPECT_EQ(shown.text, "Ace[31m" + std::string(8, 'M') + "\xE2\x80\xA6");
  for (const Text* t : {&header, &shown}) {
    EXPECT_LE(FitTextToWidth::width_at_size_one(t->text) * t->font_size, label_width(*t) + 0.01f);
    EXPECT_GE(t->font_size, 10.0f) << "still readable";
  }
}

// The fit must start from the label's own 28, not from the size the last name left behind, or a
// short name after a wide one would stay small.
TEST(NameFit, ARenamedPilotGetsTheLabelsOwnSizeBack) {
  MenuWorld m;
  m.store().set_int("avatar1", 1);
  m.store().set_string("name", "WWWWWWWWWWWWWWWW");
  m.open_menu();
  const Text& header = *m.w.find("HeaderName")->get<Text>();
  m.frames(1);  // the frame the header first shows the name
  ASSERT_EQ(header.text, "WWWWWWWWWWWWWWWW");
  EXPECT_LT(header.font_size, 28.0f);
  m.store().set_string("name", "Arlo Venn");
  m.frames(1);
  EXPECT_EQ(header.font_size, 28.0f);
}

}  // namespace
}  // namespace sky::test
