// The profile-creation panel (name, pilot emblem, squadron flag with its greeting, rank and
// progress) and the second profile panel (a pilot name and an avatar picture).
#include "engine/ui/focus_start.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "game/front_end/avatar.hpp"
#include "game/front_end/fit_text_to_width.hpp"
#include "game/front_end/main_menu_ui.hpp"
#include "game/front_end/mainmenu.hpp"
#include "game/front_end/profile.hpp"
#include "game/scenes/select_helicopter_parts.hpp"

namespace sky {
namespace {

// Builds the menu's two profile panels as trees of UI objects and hands the pieces to the
// components that run them: Avatar for the first panel, Profile for the second. An entry's index
// joins everything: a choice button passes its index to the component, whose lists are filled in
// the same loop and order. The first panel's lists must be filled before the selection ticks and
// the menu header take from them. Both panels are registered with the menu's popups, end up
// inactive, and are opened by a menu button when the scene has one.
const char* const kEmblems[] = {"helicopter_icon", "jet_icon", "crosshair", "trophy"};
struct Squadron {
  const char* sprite;
  glm::vec4 colour;
  const char* greeting;
};
// The loops in build_creation count to six by hand, so a row added here gets no button or greeting
// until they change, and a row removed makes them read past the end. The same holds for the four
// emblems.
const Squadron kSquadrons[] = {
    {"star", {0.85f, 0.2f, 0.2f, 1}, "Red Star squadron salutes you!"},
    {"diamond", {0.2f, 0.5f, 0.95f, 1}, "Blue Diamond wing, ready to fly!"},
    {"heart", {0.9f, 0.35f, 0.6f, 1}, "Rose Heart flight welcomes you!"},
    {"circle", {0.25f, 0.75f, 0.35f, 1}, "Green Ring squadron, wheels up!"},
    {"gear", {0.6f, 0.6f, 0.65f, 1}, "Iron Gear wing stands with you!"},
    {"coin", {1.0f, 0.8f, 0.2f, 1}, "Gold Coin flight, fortune favours you!"},
};

// Makes a button with no caption and no action, so the caller must add the listener. The picture
// is 0.62 of the button's size: a 96 by 76 emblem button gets one of about 59.5 by 47.1.
Button& picture_button(UiBuilder& ui, GameObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                       const std::string& sprite, glm::vec4 back, glm::vec4 tint = kWhite) {
  Button& b = ui.button(name, &parent, {0, 0}, pos, size, "", nullptr, "", back);
  // The picture lies over the button, so it must not take the pointer itself, or a press on it
  // would miss the button.
  ui.image(name + "Picture", &b.game_object(), {0.5f, 0.5f}, {0, 0}, size * 0.62f, sprite, tint).raycast_target = false;
  return b;
}

// Fills the Avatar component's fields while laying out the panel. Entry 0 is the starting choice
// throughout: its emblem and flag are in the preview, its greeting is the one left active, and
// both ticks sit on its buttons.
void build_creation(MenuScene& m) {
  UiBuilder& ui = m.ui;
  GameObject& panel = ui.fill("AvatarPanel", &m.canvas);
  GameObject& box = menu_modal(m, panel, {940, 520}, "CREATE YOUR PILOT");
  auto& a = panel.add<Avatar>();
  m.menu.popups.push_back(&panel);

  // Preview on the left.
  GameObject& preview = ui.node("Preview", &box, {0, 0}, {170, 282}, {280, 370});
  preview.add<Image>().color = kPanel;
  ui.image("PreviewBack", &preview, {0.5f, 0}, {0, 86}, {136, 136}, "circle", {0.15f, 0.35f, 0.6f, 1});
  a.CharctImg = &ui.image("PreviewEmblem", &preview, {0.5f, 0}, {0, 86}, {88, 88}, kEmblems[0]);
  a.flagimage = &ui.image("PreviewFlag", &preview, {1, 0}, {-40, 40}, {44, 44}, kSquadrons[0].sprite);
  a.rank = &ui.label("PreviewRank", &preview, {0.5f, 0}, {0, 184}, {260, 34}, "RANK 01", 28);
  a.rank->color = kGold;
  a.rank->bold = true;
  ui.label("PreviewProgressLabel", &preview, {0.5f, 0}, {0, 222}, {240, 26}, "CAMPAIGN", 18);
  auto& progress = ui.node("PreviewProgress", &preview, {0.5f, 0}, {0, 248}, {220, 22}).add<Slider>();
  progress.interactable = false;
  progress.show_handle = false;
  a.slider = &progress;
  for (int i = 0; i < 6; ++i) {
    Text& g = ui.label("Greeting" + std::to_string(i), &preview, {0.5f, 0}, {0, 312}, {250, 64}, kSquadrons[i].greeting, 20);
    g.game_object().set_active(i == 0);
    a.greetings.push_back(&g.game_object());
  }

  // Choices on the right.
  ui.label("NameLabel", &box, {0, 0}, {532, 96}, {300, 30}, "PILOT NAME", 22, TextAlign::Left);
  auto& field = ui.node("NameEntry", &box, {0, 0}, {600, 140}, {440, 52}).add<InputField>();
  field.character_limit = 16;
  a.InputField_ = &field;
  field.on_end_edit.push_back([&a](const std::string&) { a.CheckState(); });

  ui.label("EmblemLabel", &box, {0, 0}, {532, 182}, {300, 30}, "EMBLEM", 22, TextAlign::Left);
  for (int i = 0; i < 4; ++i) {
    Button& b = picture_button(ui, box, "Emblem" + std::to_string(i), {435 + i * 110.0f, 242}, {96, 76}, kEmblems[i],
                               {0.15f, 0.35f, 0.6f, 1});
    // The index is captured by value because the loop variable is gone by the time of a press;
    // Avatar is captured by reference and lives on the panel that holds the button.
    b.add_listener([&a, i] { a.GetCharct(i); });
    a.CharacterImg.push_back(&b.game_object());
    a.charctersImg.push_back(kEmblems[i]);
  }
  ui.label("FlagLabel", &box, {0, 0}, {532, 298}, {300, 30}, "SQUADRON", 22, TextAlign::Left);
  for (int i = 0; i < 6; ++i) {
    // The back is the flag's own colour darkened to 0.55 with alpha kept at 1, so the flag stands
    // out on it: the red star's 0.85 becomes about 0.47.
    Button& b = picture_button(ui, box, "Flag" + std::to_string(i), {420 + i * 78.0f, 346}, {68, 52}, kSquadrons[i].sprite,
                               kSquadrons[i].colour * glm::vec4(0.55f, 0.55f, 0.55f, 1), kSquadrons[i].colour);
    b.add_listener([&a, i] { a.GetFlag(i); });
    a.flagimages.push_back(&b.game_object());
    a.flagsprit.push_back(kSquadrons[i].sprite);
    a.flagColours.push_back(kSquadrons[i].colour);
  }
  // The ticks are children of the first buttons, so these lines must come after the loops; with
  // empty lists there would be no entry 0.
  Image& emblem_tick = ui.image("EmblemTick", a.CharacterImg[0].get(), {1, 0}, {-8, 8}, {28, 28}, "check", kGreen);
  emblem_tick.raycast_target = false;
  a.tickcharct = &emblem_tick.game_object();
  Image& flag_tick = ui.image("FlagTick", a.flagimages[0].get(), {1, 0}, {-6, 6}, {22, 22}, "check", kGreen);
  flag_tick.raycast_target = false;
  a.tickflag = &flag_tick.game_object();
  Button& cont = ui.button("ContinueButton", &box, {1, 1}, {-170, -50}, {280, 64}, "CONTINUE", &a, "ContinueAvatar", kGreen);
  a.ContinueBtn = &cont.game_object();
  // On keys a first-run player lands on CONTINUE: the suggested name and pictures stand until changed.
  panel.add<FocusStart>(std::vector<Ref<GameObject>>{&cont.game_object()});

  // The header takes sprite names: its flagimages gets flagsprit, not Avatar's own flagimages,
  // which holds the button objects. This comes after the loops, since the lists are empty before
  // them.
  if (m.header) {
    m.header->AwatarSelect = &panel;
    m.header->charctersImg = a.charctersImg;
    m.header->flagimages = a.flagsprit;
    m.header->flagColours = a.flagColours;
  }
  if (m.profileHeaderButton) m.profileHeaderButton->add_listener([&panel] { panel.set_active(true); });
  panel.set_active(false);
}

void build_second_profile(MenuScene& m) {
  UiBuilder& ui = m.ui;
  GameObject& panel = ui.fill("ProfilePanel", &m.canvas);
  GameObject& box = menu_modal(m, panel, {760, 500}, "PILOT ID");
  m.menu.popups.push_back(&panel);
  auto& p = panel.add<Profile>();
  menu_icon_button(m, box, "ProfileClose", {1, 0}, {-44, 44}, "cross", 56).add_listener([&panel] { panel.set_active(false); });
  ui.image("DisplayAvatarBack", &box, {0, 0}, {150, 215}, {170, 170}, "circle", {0.15f, 0.35f, 0.6f, 1});
  // The four large pictures lie on the same spot and all are left active here. Profile gets them
  // in the order of the choice buttons, so one index fits both.
  for (int i = 0; i < 4; ++i) {
    Image& big = ui.image("DisplayAvatar" + std::to_string(i), &box, {0, 0}, {150, 215}, {104, 104}, kEmblems[i]);
    p.DisplayAvatarImage.push_back(&big.game_object());
  }
  p.DisplayText = &ui.label("DisplayName", &box, {0, 0}, {150, 330}, {260, 40}, "", 28);
  p.DisplayText->bold = true;
  p.DisplayText->game_object().add<FitTextToWidth>();
  ui.label("UserNameLabel", &box, {0, 0}, {430, 120}, {300, 30}, "CALL SIGN", 22, TextAlign::Left);
  // As wide for its height as the pilot-name entry, so sixteen of the widest letters fit.
  auto& field = ui.node("UserNameEntry", &box, {0, 0}, {500, 164}, {440, 52}).add<InputField>();
  p.userName = &field;
  for (int i = 0; i < 4; ++i) {
    const std::string n = "AvatarChoice" + std::to_string(i);
    // Each choice is a stack in build order: the plain back, a gold glow of the same size that
    // covers it, then the picture on top, which stays visible whichever back is shown. None of
    // these layers takes the pointer, so a press reaches the button.
    Button& b = ui.button(n, &box, {0, 0}, {350 + i * 100.0f, 270}, {88, 88}, "", nullptr, "", glm::vec4(0.1f, 0.2f, 0.36f, 0.92f));
    GameObject& plain = ui.node(n + "Plain", &b.game_object(), {0.5f, 0.5f}, {0, 0}, {88, 88});
    plain.add<Image>().color = {0.1f, 0.2f, 0.36f, 1};
    plain.get<Image>()->raycast_target = false;
    GameObject& glow = ui.node(n + "Glow", &b.game_object(), {0.5f, 0.5f}, {0, 0}, {88, 88});
    glow.add<Image>().color = kGold;
    glow.get<Image>()->raycast_target = false;
    ui.image(n + "Picture", &b.game_object(), {0.5f, 0.5f}, {0, 0}, {56, 56}, kEmblems[i]).raycast_target = false;
    b.add_listener([&p, i] { p.SelectAvater(i); });
    p.SelectAvatarImage.push_back(&plain);
    p.SelectedGlowAvatarImage.push_back(&glow);
  }
  ui.button("ChooseButton", &box, {0.5f, 1}, {0, -56}, {280, 72}, "CONFIRM", &p, "ChooseBtn_pressed", kGreen);
  if (m.pilotIdButton) m.pilotIdButton->add_listener([&panel] { panel.set_active(true); });
  panel.set_active(false);
}

}  // namespace

void build_menu_profiles(MenuScene& m) {
  build_creation(m);
  build_second_profile(m);
}

}  // namespace sky
