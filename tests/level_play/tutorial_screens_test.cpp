// The tutorial screens' small behaviours: the typed subtitle, the hint that hides itself, the
// pictures brought in one after another and the screen fade.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/level_play/my_text_anim.hpp"
#include "game/level_play/play_animatins.hpp"
#include "game/level_play/screen_fader.hpp"
#include "game/level_play/textscript.hpp"
#include "game/level_play/ui_pop_in.hpp"

namespace sky {
namespace {

constexpr double kFrame = 0.01;

// Loads a scene made by the given function and runs one frame, so the objects exist and the
// pointers the function filled in can be used once the constructor returns.
struct Screen {
  World w;
  explicit Screen(std::function<void(World&)> build) {
    w.scenes().register_scene("screen", std::move(build));
    w.scenes().load("screen");
    w.run_frame(kFrame);
  }
  // Adding one half rounds to the nearest frame: 0.95 s is 95 frames even if the division gives
  // slightly less than 95.
  void seconds(double s) {
    for (int i = 0, n = static_cast<int>(s / kFrame + 0.5); i < n; ++i) w.run_frame(kFrame);
  }
};

TEST(TutorialScreens, TheSubtitleIsTypedAfterItsTextALetterEveryTwentiethOfASecond) {
  Text* label = nullptr;
  Screen s([&](World& w) {
    auto& o = w.create_object("Subtitle");
    label = &o.add<Text>();
    // The label's own text stays as a prefix, and the typed letters are added after it.
    label->text = "> ";
    o.add<myTextAnim>().txt = "Go \xC3\xA9!";  // an accented letter is two bytes, typed as one
  });
  s.seconds(kFrame);  // its first frame: the first letter at once
  EXPECT_EQ(label->text, "> G");
  // Letters come 0.05 s apart, so 0.075 s falls midway between the second and the third. The
  // following waits of 0.05 s keep every check midway, where a frame more or less does not matter.
  s.seconds(0.075);
  EXPECT_EQ(label->text, "> Go");
  s.seconds(0.05);
  EXPECT_EQ(label->text, "> Go ");
  s.seconds(0.05);
  EXPECT_EQ(label->text, "> Go \xC3\xA9");
  s.seconds(1);
  EXPECT_EQ(label->text, "> Go \xC3\xA9!");
}

TEST(TutorialScreens, AHintHidesItselfAfterItsTimeOfGameTimeEachTimeItIsShown) {
  GameObject *hint = nullptr, *box = nullptr;
  Screen s([&](World& w) {
    box = &w.create_object("Box");
    hint = &w.create_object("Hint", box);
    auto& t = hint->add<textscript>();
    t.txtimage = hint;
    t.parent = box;
    t.timew8 = 1;
  });
  // The hint counts game time, so two seconds at time scale 0 use up none of its one second.
  s.w.time().set_time_scale(0);
  s.seconds(2);  // a pause holds it
  EXPECT_TRUE(hint->active_self());
  s.w.time().set_time_scale(1);
  s.seconds(0.95);
  EXPECT_TRUE(hint->active_self());
  s.seconds(0.1);
  EXPECT_FALSE(hint->active_self());
  EXPECT_FALSE(box->active_self());
  // Hiding switched off the box as well as the hint, so both must be shown again. The full second
  // then starts anew: still there after 0.95 s, gone after 1.05 s.
  box->set_active(true);
  hint->set_active(true);
  s.seconds(0.95);
  EXPECT_TRUE(hint->active_self());
  s.seconds(0.1);
  EXPECT_FALSE(hint->active_self());
}

TEST(TutorialScreens, PicturesComeInOneAfterAnotherTenStepsApartAndAShortListIsSafe) {
  std::vector<GameObject*> pictures;
  PlayAnimatins* play = nullptr;
  Screen s([&](World& w) {
    auto& o = w.create_object("Pictures");
    play = &o.add<PlayAnimatins>();
    play->TimeToAnimate = 1;
    for (int i = 0; i < 3; ++i) {  // fewer than the ten steps
      auto& p = w.create_object("Picture" + std::to_string(i), &o);
      p.add<UiRect>();
      // The animation and the sound start disabled; it is PlayAnimatins that enables both when the
      // picture's turn comes.
      p.add<UiPopIn>().set_enabled(false);
      p.add<AudioSource>("coin").set_enabled(false);
      pictures.push_back(&p);
      play->UI.push_back(&p);
    }
  });
  auto on = [&](int i) { return pictures[i]->get<AudioSource>()->enabled() && pictures[i]->get<UiPopIn>()->enabled(); };
  s.seconds(0.95);
  EXPECT_FALSE(on(0));
  s.seconds(0.1);
  EXPECT_TRUE(on(0));
  EXPECT_FALSE(on(1));
  s.seconds(1);
  EXPECT_TRUE(on(1));
  // By now 12.05 s have passed, enough for all ten steps at one second each. The steps after the
  // third have no picture, yet the counter still reaches 10.
  s.seconds(10);
  EXPECT_TRUE(on(2));
  EXPECT_EQ(play->i, 10);
}

TEST(TutorialScreens, TheFadeIsBlackAtTheStageChangeAndGoesAwayByItself) {
  GameObject* fader = nullptr;
  Screen s([&](World& w) {
    fader = &w.create_object("Fader");
    fader->add<Image>().color = {0, 0, 0, 0};
    fader->add<ScreenFader>();
    // Starting hidden ties the fade to the moment it is shown, not to the loading of the scene.
    fader->set_active(false);
  });
  fader->set_active(true);
  Image& img = *fader->get<Image>();
  // The fade rises for 0.8 s and falls for 0.8 s, so it is half dark at 0.4 s and 1.2 s and black
  // at 0.8 s. At 1.65 s it is over and the object has switched itself off.
  s.seconds(0.4);
  EXPECT_NEAR(img.color.a, 0.5f, 0.05f);
  s.seconds(0.4);
  EXPECT_NEAR(img.color.a, 1.0f, 0.05f);
  s.seconds(0.4);
  EXPECT_NEAR(img.color.a, 0.5f, 0.05f);
  s.seconds(0.45);
  EXPECT_FALSE(fader->active_self());
}

}  // namespace
}  // namespace sky
