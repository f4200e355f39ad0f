// Voice-overs, captions and the two type-writers, timed frame by frame.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/render/video_player.hpp"
#include "engine/ui/text.hpp"
#include "game/scene_flow/manage_frame.hpp"
#include "game/scene_flow/play_voice.hpp"
#include "game/scene_flow/ui_text_type_write.hpp"
#include "game/scene_flow/ui_text_type_writer.hpp"
#include "game/scene_flow/vid_text_manager.hpp"
#include "tests/scene_flow/flow_world.hpp"

namespace sky::test {
namespace {

// The time the behaviour's object came alive is t = 0; every frame adds `dt`.
struct Stage {
  FlowWorld f;
  Stage() {
    // One frame builds the arena, so whatever a test creates afterwards joins a scene that is
    // already in place.
    f.w.scenes().load("TestArena");
    f.frames(1);
  }
  GameObject& label(const std::string& text) {
    // The text is set before a test adds its type-writer, which therefore finds the whole line to
    // type when it comes alive.
    GameObject& o = f.w.create_object("Label");
    o.add<Text>().text = text;
    return o;
  }
  std::string shown(GameObject& o) { return o.get<Text>()->text; }
};

// Letters shown are speed times elapsed time, rounded down: 10 a second over one frame of 0.25 s
// is 2.5, so "AB". The empty text runs five frames to show that having nothing to type is
// harmless.
TEST(UITextTypeWriter, TypesAtItsRateAndNeverReadsPastTheEnd) {
  struct Case {
    const char* text;
    float speed;
    double dt;
    int frames;
    const char* shown;
  };
  const Case cases[] = {
      {"ABCDEFGHIJ", 200, 1.0 / 60, 1, "ABC"},         // 3.33 letters a frame at 60 fps
      {"ABCDEFGHIJ", 200, 1.0 / 60, 3, "ABCDEFGHIJ"},  // 0.05 s: complete
      {"ABCDEFGHIJ", 200, 0.25, 1, "ABCDEFGHIJ"},      // one long frame completes it
      {"ABCDEFGHIJ", 10, 0.25, 1, "AB"},
      {"", 200, 1.0 / 60, 5, ""},
  };
  for (const Case& c : cases) {
    Stage s;
    GameObject& o = s.label(c.text);
    auto& tw = o.add<UITextTypeWriter>();
    tw.typingSpeed = c.speed;
    // Brings the writer to life without a frame passing, so the empty label is checked at t = 0.
    // The speed has to be set before this.
    s.f.w.settle_new_objects();
    EXPECT_EQ(s.shown(o), "") << "cleared when enabled";
    s.f.frames(c.frames, c.dt);
    EXPECT_EQ(s.shown(o), c.shown) << c.text << " at " << c.speed << "/s, " << c.frames << " x " << c.dt << " s";
    // The index may equal the length once the text is complete, but a long frame must not carry it
    // further: 200 a second over 0.25 s would be 50 letters out of 10.
    EXPECT_LE(tw.characterIndex, static_cast<int>(tw.fullText.size()));
  }
}

TEST(UITextTypeWriter, StartsAgainFromEmptyEachTimeItIsEnabled) {
  Stage s;
  GameObject& o = s.label("Hello");
  o.add<UITextTypeWriter>();
  s.f.w.settle_new_objects();
  s.f.frames(5);
  EXPECT_EQ(s.shown(o), "Hello");
  // No frame runs between hiding and showing, so the label has to be cleared by the enabling
  // itself and not by a later update.
  o.set_active(false);
  o.set_active(true);
  EXPECT_EQ(s.shown(o), "");
  s.f.frames(5);
  EXPECT_EQ(s.shown(o), "Hello");
}

// Letters after the first fall due at 0.125, 0.25 and 0.375 s, and the probes sit close to those
// times. The last probe, at 2 s, shows that nothing is added once the word is complete.
TEST(UITextTypeWrite, ShowsALetterAtOnceThenOneEveryEighthOfASecond) {
  Stage s;
  GameObject& o = s.label("WXYZ");
  o.add<UITextTypeWrite>();
  s.f.w.settle_new_objects();
  EXPECT_EQ(s.shown(o), "W");
  struct Step {
    double at;
    const char* shown;
  };
  double now = 0;
  for (Step st : {Step{0.1, "W"}, Step{0.135, "WX"}, Step{0.26, "WXY"}, Step{0.36, "WXY"}, Step{0.39, "WXYZ"}, Step{2, "WXYZ"}}) {
    // Each step is a single frame of exactly the missing length, which keeps the probes off the
    // 1/64 s grid.
    s.f.w.run_frame(st.at - now);
    now = st.at;
    EXPECT_EQ(s.shown(o), st.shown) << "at " << st.at;
  }
}

// Showing a letter at once must cope with there being no letter; one second then covers eight
// typing intervals.
TEST(UITextTypeWrite, AnEmptyLabelStaysEmpty) {
  Stage s;
  GameObject& o = s.label("");
  o.add<UITextTypeWrite>();
  s.f.w.settle_new_objects();
  s.f.seconds(1);
  EXPECT_EQ(s.shown(o), "");
}

TEST(PlayVoice, StartsEachClipAfterTheSumOfTheWaitsBeforeIt) {
  Stage s;
  GameObject& o = s.f.w.create_object("Voices");
  auto& pv = o.add<PlayVoice>();
  AudioSource* clips[3];
  GameObject** slots[] = {&pv.Sound1, &pv.Sound2, &pv.Sound3};
  for (int i = 0; i < 3; ++i) {
    GameObject& c = s.f.w.create_object("Clip" + std::to_string(i), &o);
    clips[i] = &c.add<AudioSource>("voice_ready");
    // With play_on_awake set on an inactive object, activation is what starts the sound, so
    // play_count tells when the clip was shown. It must be inactive before the objects settle, or
    // it would play at t = 0.
    clips[i]->play_on_awake = true;
    c.set_active(false);
    *slots[i] = &c;
  }
  pv.waitForSound1 = 1, pv.waitForSound2 = 2, pv.waitForSound3 = 3;
  s.f.w.settle_new_objects();
  // Running sums of the waits: 1, 1 + 2 = 3 and 3 + 3 = 6.
  const double starts[] = {1, 3, 6};
  double now = 0;
  for (int i = 0; i < 3; ++i) {
    // Steps round to whole frames, yet the probes stay on either side of the start: for the first
    // clip 61 frames (0.953 s), then 6 more (1.047 s).
    s.f.seconds(starts[i] - 0.05 - now);
    EXPECT_EQ(clips[i]->play_count(), 0) << "clip " << i + 1 << " before " << starts[i] << " s";
    s.f.seconds(0.1);
    now = starts[i] + 0.05;
    EXPECT_EQ(clips[i]->play_count(), 1) << "clip " << i + 1 << " at " << starts[i] << " s";
  }
}

// The wait is 64 frames. 38 pass before hiding, the 3 s hidden count for nothing, and after
// showing 22 more make 60, still silent; the last 6 make 66 and the clip has played.
TEST(PlayVoice, HiddenBeforeAClipIsDueItPlaysThatClipForTheRestOfItsWaitOnceShownAgain) {
  Stage s;
  GameObject& o = s.f.w.create_object("Voices");
  auto& pv = o.add<PlayVoice>();
  GameObject& c = s.f.w.create_object("Clip", &o);
  auto& clip = c.add<AudioSource>("voice_ready");
  clip.play_on_awake = true;
  c.set_active(false);
  pv.Sound1 = &c;
  pv.waitForSound1 = 1;
  s.f.w.settle_new_objects();
  s.f.seconds(0.6);
  o.set_active(false);
  s.f.seconds(3);
  EXPECT_EQ(clip.play_count(), 0);
  o.set_active(true);
  s.f.seconds(0.35);
  EXPECT_EQ(clip.play_count(), 0);
  s.f.seconds(0.1);
  EXPECT_EQ(clip.play_count(), 1);
}

TEST(VidTextManager, ShowsEachCaptionInItsWindowWithATenthOfASecondBetween) {
  Stage s;
  GameObject& o = s.f.w.create_object("Captions");
  auto& vm = o.add<VidTextManager>();
  for (auto& t : vm.texts) {
    t = &s.f.w.create_object("Caption", &o);
    t->set_active(false);
  }
  s.f.w.settle_new_objects();
  s.f.frames(1);  // starts here
  struct Probe {
    double at;
    bool one, two, three;
  };
  double now = 0;
  // The probes bracket each change, so both gaps are seen with no caption up: 6.05 s lies between
  // the first and second, 10.15 s between the second and third.
  for (Probe p : {Probe{2.4, 0, 0, 0}, Probe{2.6, 1, 0, 0}, Probe{5.95, 1, 0, 0}, Probe{6.05, 0, 0, 0},
                  Probe{6.15, 0, 1, 0}, Probe{10.15, 0, 0, 0}, Probe{10.25, 0, 0, 1}, Probe{14.3, 0, 0, 0}}) {
    s.f.seconds(p.at - now);
    now = p.at;
    EXPECT_EQ(vm.texts[0]->active_self(), p.one) << "at " << p.at;
    EXPECT_EQ(vm.texts[1]->active_self(), p.two) << "at " << p.at;
    EXPECT_EQ(vm.texts[2]->active_self(), p.three) << "at " << p.at;
  }
}

TEST(MANAGEfRAME, ClearsTheVideoPictureWhenShownAndWhenHidden) {
  Stage s;
  GameObject& o = s.f.w.create_object("Video");
  auto& video = o.add<VideoPlayer>();
  o.add<MANAGEfRAME>();
  s.f.w.settle_new_objects();
  s.f.seconds(1);
  EXPECT_GE(video.target_frame(), 0);
  // Read after the first showing, so the two releases expected below are the one for hiding and
  // the one for showing again.
  const int before = video.releases();
  o.set_active(false);
  EXPECT_EQ(video.target_frame(), -1);
  o.set_active(true);
  EXPECT_EQ(video.releases(), before + 2);
  EXPECT_EQ(video.target_frame(), -1) << "no stale frame before the next one is played";
}

}  // namespace
}  // namespace sky::test
