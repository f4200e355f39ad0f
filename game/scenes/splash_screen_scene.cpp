// "SplashScene": the title over a moving sky with three captions and a short voice-over, the
// privacy panel on a first run, then the menu.
#include "engine/audio/audio_source.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/focus_start.hpp"
#include "game/scene_flow/play_voice.hpp"
#include "game/scene_flow/splash_scene.hpp"
#include "game/scene_flow/ui_text_type_writer.hpp"
#include "game/scene_flow/vid_text_manager.hpp"
#include "game/scenes/flyby_video.hpp"
#include "game/scenes/scene_builders.hpp"
#include "game/scenes/toast_builder.hpp"
#include "game/scenes/ui_builder.hpp"

namespace sky {
namespace {

GameObject& build_privacy_panel(UiBuilder& ui, GameObject& canvas, SplashScene& splash) {
  // Solid: the splash's captions and jet run on beneath and would show through the words.
  GameObject& dim = ui.panel("PrivacyPanel", &canvas, {0.01f, 0.02f, 0.05f, 1}).game_object();
  GameObject& box = ui.node("PrivacyBox", &dim, {0.5f, 0.5f}, {0, 0}, {760, 340});
  box.add<Image>().color = kPanelSolid;
  ui.label("PrivacyTitle", &box, {0.5f, 0}, {0, 55}, {700, 60}, "Your privacy", 40).bold = true;
  ui.label("PrivacyText", &box, {0.5f, 0}, {0, 140}, {680, 110},
           "Skyrend keeps your progress on this computer and records anonymous play events "
           "to improve the game. Read how in our privacy policy.",
           24);
  Button& accept = ui.button("AcceptButton", &box, {0.5f, 1}, {170, -70}, {280, 70}, "ACCEPT", &splash, "privacyOk", kGreen);
  splash.acceptButton = &accept;
  ui.button("PolicyLink", &box, {0.5f, 1}, {-170, -70}, {280, 70}, "PRIVACY POLICY", &splash, "OpenPrivacyPolicy",
            {0.2f, 0.25f, 0.35f, 0.95f});
  // On keys the first press lights ACCEPT, not the link that reads first (which, on a machine
  // without a browser, only says it could not open).
  dim.add<FocusStart>(std::vector<Ref<GameObject>>{&accept.game_object()});
  return dim;
}

AudioSource& voice_clip(World& w, GameObject& parent, const char* name, const char* clip) {
  GameObject& o = w.create_object(name, &parent);
  auto& a = o.add<AudioSource>(clip);
  a.play_on_awake = true;
  o.set_active(false);
  return a;
}

}  // namespace

void build_splash_screen_scene(World& w) {
  w.render_settings().clear_r = 0.05f, w.render_settings().clear_g = 0.12f, w.render_settings().clear_b = 0.24f;
  UiBuilder ui(w);
  auto& canvas = w.create_object("SplashCanvas");
  canvas.add<Canvas>().keyboard_navigation = true;
  canvas.add<UiRect>().stretch = true;
  auto& splash = canvas.add<SplashScene>();

  // The "video": a jet crossing the sky; its stale frame is cleared whenever it is shown.
  build_flyby_video(ui, canvas, {0.5f, 0.5f}, {1280, 720}, {-420, 150}, {420, -110}, 9.5f);
  ui.label("Title", &canvas, {0.5f, 0.14f}, {0, 0}, {900, 110}, "SKYREND", 96).bold = true;

  auto& captions = canvas.add<VidTextManager>();
  static const char* kCaptions[] = {"Three fronts. Twenty-four missions.", "Sea, green land and desert.",
                                    "Take the sky back."};
  for (size_t i = 0; i < 3; ++i) {
    Text& t = ui.label("Caption" + std::to_string(i + 1), &canvas, {0.5f, 0.72f}, {0, 0}, {1000, 50}, kCaptions[i], 32);
    t.game_object().set_active(false);
    captions.texts[i] = &t.game_object();
  }

  // The caption of the short sequence, typed in each time it is shown.
  Text& caption = ui.label("TextObj", &canvas, {0.5f, 0.82f}, {0, 0}, {1000, 50}, "Pilot, your aircraft is ready.", 30);
  caption.color = kGold;
  caption.game_object().add<UITextTypeWriter>().typingSpeed = 30;
  caption.game_object().set_active(false);
  splash.textObj = &caption.game_object();

  auto& voice = canvas.add<PlayVoice>();
  voice.Sound1 = &voice_clip(w, canvas, "Voice1", "voice_ready").game_object();
  voice.Sound2 = &voice_clip(w, canvas, "Voice2", "voice_engines").game_object();
  voice.Sound3 = &voice_clip(w, canvas, "Voice3", "voice_go").game_object();
  voice.waitForSound1 = 1.0f, voice.waitForSound2 = 2.5f, voice.waitForSound3 = 2.5f;

  Text& loading = ui.label("Loading", &canvas, {0.5f, 0.92f}, {0, 0}, {600, 40}, "Loading...", 26);
  loading.color = {1, 1, 1, 0.7f};
  splash.loading = &loading.game_object();
  GameObject& after_accept = ui.label("LoadingScreen", &canvas, {0.5f, 0.92f}, {0, 0}, {600, 40}, "Loading...", 26).game_object();
  after_accept.set_active(false);
  splash.loadingScreen = &after_accept;

  splash.privacyPanel = &build_privacy_panel(ui, canvas, splash);
  build_toast(ui, w);
}

}  // namespace sky
