#include "game/scenes/skyrend_gameplay_hud.hpp"

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_names.hpp"
#include "engine/input/touch_stick.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/focus_start.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/key_shortcut.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toast.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/level_play/hud_indicator.hpp"
#include "game/aircraft/race_manager.hpp"
#include "game/content/game_content.hpp"
#include "game/aircraft/layout/control_layout_screen.hpp"
#include "game/scenes/gameplay_control_layout.hpp"
#include "game/scenes/gameplay_reward_parts.hpp"
#include "game/scenes/gameplay_tutorial.hpp"
#include "game/scenes/touch_control_looks.hpp"
#include "game/scenes/ui_builder.hpp"
#include "game/level_play/game_manager.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/level_play/mini_map.hpp"
#include "game/level_play/mission_ui.hpp"
#include "game/player_data/score_script.hpp"
#include "game/player_data/star_sound.hpp"
#include "game/player_data/statistics.hpp"
#include "game/player_data/updatecoins.hpp"

namespace sky {
namespace {

// The result panels leave the touch controls in place; their darker dim puts them far enough
// back that they no longer read as live under the panel.
const glm::vec4 kResultDim{0.0f, 0.0f, 0.0f, 0.82f};

// A cooldown dial over a touch button: the placeholder picture and the radial fill.
void cooldown_overlay(UiBuilder& ui, GameObject& button, const std::string& prefix, Ref<Image>& placeholder, Ref<Image>& dial) {
  Image& fake = ui.image(prefix + "Placeholder", &button, {0.5f, 0.5f}, {0, 0}, {110, 110}, "circle", {0.2f, 0.2f, 0.2f, 0.85f});
  fake.set_enabled(false);
  Image& fill = ui.image(prefix + "Cooldown", &button, {0.5f, 0.5f}, {0, 0}, {110, 110}, "ring", {1, 1, 1, 0.9f});
  fill.fill_method = FillMethod::Radial360;
  fill.fill_amount = 1;
  fill.set_enabled(false);
  placeholder = &fake;
  dial = &fill;
}

// The fight marks: the speed tint and the hit flash, brackets and edge arrows (under every other
// HUD piece), the gun sight, the lock mark and the hit cues. The current launcher's ammunition
// text comes with the missile button (build_touch_controls).
// Returns the speed tint, which the throttle shows and hides.
GameObject& build_indicators(UiBuilder& ui, World& w, GameObject& hud, HudIndicator*& indicator) {
  GameObject& layer = ui.fill("IndicatorLayer", &hud);
  auto& ind = layer.add<HudIndicator>();
  indicator = &ind;
  ind.marks = &layer;
  // The full-window tints come first, under every mark: drawn first in the frame, the renderer
  // lays them on as it brings the 3D view to the window's size instead of blending a layer over
  // every pixel.
  GameObject& lines = ui.fill("SpeedLines", &layer);
  lines.add<Image>().color = {1, 1, 1, 0.08f};
  lines.set_active(false);
  Image& flash = ui.panel("HitFlash", &layer, {1, 0, 0, 0});
  ind.hitFlash = &flash;
  ind.gunSight = &ui.image("GunSight", &layer, {0, 0}, {640, 360}, {64, 64}, "crosshair", {0.6f, 1, 0.7f, 0.85f});
  ind.lockShade = &ui.image("LockMarkShade", &layer, {0, 0}, {640, 360}, {100, 100}, "lock_on", {0, 0, 0, 0.65f});
  ind.lockMark = &ui.image("LockMark", &layer, {0, 0}, {640, 360}, {84, 84}, "lock_on", {1, 0.2f, 0.15f, 1});
  ind.hitArrow = &ui.image("HitDirection", &layer, {0, 0}, {640, 360}, {60, 60}, "edge_arrow", {1, 0.15f, 0.1f, 1});
  for (Image* i : {ind.gunSight.get(), ind.lockShade.get(), ind.lockMark.get(), ind.hitArrow.get(), &flash}) {
    i->raycast_target = false;
    i->game_object().set_active(false);
  }
  auto& tone = w.create_object("LockTone", &layer).add<AudioSource>("lock_tone");
  ind.lockTone = &tone;
  return lines;
}

// Returns the speed tint (see build_indicators).
GameObject& build_hud(UiBuilder& ui, World& w, GameObject& canvas, GameManager& gm, LevelManager& lm,
                      GameplayHudSlots& slots, HudIndicator*& indicator) {
  GameObject& hud = ui.fill("pnGamePlay", &canvas);
  gm.pnGamePlay = &hud;
  GameObject& speed_lines = build_indicators(ui, w, hud, indicator);
  Button& pause = ui.button("PauseButton", &hud, {0, 0}, {56, 52}, {72, 72}, "", &gm, "btn_pause", kButton, "pause");
  pause.game_object().add<KeyShortcut>("pause");
  lm.pauseButton = &pause;
  // The lesson flight switches pause and the camera off for the whole level; Esc, P, C or a
  // click on them then says so instead of doing nothing.
  World* wp = &w;
  auto lesson_notice = [wp] {
    Toast::post(*wp, "Not during the lesson flight",
                "Pause and the camera come back on your next flight (firing a missile ends the lesson).", "lock");
  };
  pause.on_refused = lesson_notice;
  const TouchControlLook& cam_look = touch_control_looks::kCamera;
  Button& cam = ui.button(cam_look.object, &hud, cam_look.anchor, cam_look.position, cam_look.size, "", nullptr, "",
                          cam_look.colour, cam_look.sprite);
  cam.game_object().add<KeyShortcut>("camera");
  cam.on_refused = lesson_notice;
  // The view switch belongs to the player's controller, which lives on the aircraft in use.
  cam.add_listener([wp] {
    if (Behaviour* pc = wp->find_behaviour("PlayerController")) Bindings::global().call(*pc, "ChangeVieew");
  });
  lm.camButton = &cam;

  GameObject& panel = ui.fill("GameplayPanel", &hud);
  lm.gameplayPanel = &panel;
  panel.set_active(false);
  Text& counter = ui.label("EnemyCounter", &panel, {0.5f, 0}, {0, 46}, {200, 56}, "0", 44);
  counter.bold = true;
  lm.enemyCounter = &counter;
  ui.label("EnemyCounterCaption", &panel, {0.5f, 0}, {0, 90}, {260, 28}, "ENEMIES LEFT", 20);

  // Under the pause and camera buttons, and clear of the stick even in a window as short as 1280x400.
  GameObject& minimap = ui.node("Minimap", &panel, {0, 0}, {100, 180}, {160, 160});
  minimap.add<Image>().color = {0.05f, 0.15f, 0.1f, 0.6f};
  ui.image("MinimapRing", &minimap, {0.5f, 0.5f}, {0, 0}, {150, 150}, "ring", {0.6f, 1, 0.7f, 0.25f}).raycast_target = false;
  ui.image("MinimapPlayer", &minimap, {0.5f, 0.5f}, {0, 0}, {18, 18}, "arrow_up");
  minimap.add<MiniMap>();
  gm.minimap = &minimap;

  GameObject& coins_group = ui.node("UiPanel", &panel, {1, 0}, {-150, 52}, {260, 60});
  coins_group.add<Image>().color = kPanel;
  ui.image("CoinIcon", &coins_group, {0, 0.5f}, {34, 0}, {40, 40}, "coin", kGold);
  Text& score_text = ui.label("ScoreText", &coins_group, {0.5f, 0.5f}, {24, 0}, {180, 50}, "0", 32, TextAlign::Right);
  // The coin and statistics keepers live outside the HUD groups, so kills count from the first
  // frame, before the HUD shows and while it is hidden by a pause.
  auto& keepers = w.create_object("LevelStatistics");
  keepers.add<ScoreScript>().textScore = &score_text;
  gm.Ui_panel = &coins_group;

  GameObject& health_group = ui.node("UiPanelSecond", &panel, {1, 0}, {-150, 122}, {260, 60});
  health_group.add<Image>().color = kPanel;
  ui.image("HeartIcon", &health_group, {0, 0.5f}, {34, 0}, {36, 36}, "heart", {0.95f, 0.25f, 0.3f, 1});
  Image& bar = ui.image("HealthBar", &health_group, {0.5f, 0.5f}, {20, 12}, {170, 10}, "", {0.3f, 0.9f, 0.4f, 1});
  bar.fill_method = FillMethod::Horizontal;
  bar.game_object().set_tag("HealthBar");
  Text& health_text = ui.label("HealthText", &health_group, {0.5f, 0.5f}, {20, -8}, {170, 30}, "100%", 24);
  Text& coin_stat = ui.label("CoinStat", &panel, {1, 0}, {-150, 170}, {260, 28}, "0", 20, TextAlign::Right);
  auto& stats = keepers.add<Statistics>();
  stats.HealthText = &health_text;
  stats.scores = &coin_stat;
  coin_stat.game_object().set_active(false);  // kept current, but the coin panel already shows it
  gm.ui_panel_second = &health_group;

  // Left of the enemy counter: on a 4:3 window the coin panel reaches in from the right.
  GameObject& timer_group = ui.node("TimerGroup", &hud, {0.5f, 0}, {-230, 52}, {150, 56});
  timer_group.add<Image>().color = kPanel;
  ui.image("TimerIcon", &timer_group, {0, 0.5f}, {26, 0}, {30, 30}, "ring", kGold);
  slots.timerText = &ui.label("TimerText", &timer_group, {0.5f, 0.5f}, {16, 0}, {110, 50}, "", 32);
  slots.timerGroup = &timer_group;
  timer_group.set_active(false);

  GameObject& marker = ui.fill("WaypointMarkerLayer", &hud);
  slots.waypointImage = &ui.image("WaypointMarker", &marker, {0, 0}, {640, 360}, {56, 56}, "target_bracket", kGold);
  slots.waypointDistance =
      &ui.label("WaypointDistance", &slots.waypointImage->game_object(), {0.5f, 1}, {0, 18}, {140, 28}, "", 22);
  // Says what the marker and the ring in the sky it sits on are.
  ui.label("WaypointCaption", &slots.waypointImage->game_object(), {0.5f, 0}, {0, -16}, {160, 24}, "WAYPOINT", 18).color = kGold;
  slots.waypointMarker = &marker;
  marker.set_active(false);

  // The level's picture for its first seconds: above the aircraft, small, and captioned.
  Image& instruction = ui.image("Instruction", &hud, {0.5f, 0.5f}, {0, -150}, {120, 120}, "", {1, 1, 1, 0.8f});
  ui.label("InstructionCaption", &instruction.game_object(), {0.5f, 1}, {0, 22}, {320, 34}, "GET READY", 28).bold = true;
  lm.instruction = &instruction;
  lm.instructionSprites = {"helicopter_icon", "crosshair"};

  // Narrow enough to stay between the radar and the health panel on a 4:3 window.
  GameObject& objective = ui.node("ObjectivePanel", &hud, {0.5f, 0}, {0, 160}, {520, 90});
  objective.add<Image>().color = kPanel;
  lm.objecivePanelText = &ui.label("ObjectiveText", &objective, {0.5f, 0.5f}, {0, 0}, {490, 80}, "", 24);
  lm.objecivePanel = &objective;
  objective.set_active(false);

  Text& done = ui.label("CompInstruction", &hud, {0.5f, 0.5f}, {0, -120}, {900, 90}, "MISSION COMPLETE!", 56);
  done.bold = true;
  done.color = kGold;
  gm.compInstruction = &done.game_object();
  done.game_object().set_active(false);

  GameObject& attraction = ui.node("CoinAttraction", &canvas, {0.5f, 0.5f}, {0, 0}, {260, 260});
  ui.image("CoinBurst", &attraction, {0.5f, 0.5f}, {0, 0}, {160, 160}, "coin", kGold);
  attraction.add<AudioSource>("coin").play_on_awake = true;
  gm.coinAttraction = &attraction;
  attraction.set_active(false);
  return speed_lines;
}

void build_touch_controls(UiBuilder& ui, GameObject& canvas, GameManager& gm, LevelManager& lm, GameplayControls& controls,
                          GameplayHudSlots& slots, HudIndicator& indicator, GameObject& speed_lines) {
  GameObject& touch = ui.fill("pnTouchControls", &canvas);
  gm.pnTouchControls = &touch;
  GameObject& buttons = ui.fill("GameplayButtons", &touch);
  lm.gameplayButtons = &buttons;
  controls.buttons = &buttons;
  buttons.set_active(false);
  // The steering stick of the touch controls: dragging in the ring sets "Mouse X" and "Mouse Y".
  namespace looks = touch_control_looks;
  Image& ring = ui.image(looks::kStick.object, &buttons, looks::kStick.anchor, looks::kStick.position, looks::kStick.size,
                         looks::kStick.sprite, looks::kStick.colour);
  Image& knob = ui.image(looks::kStickKnob.object, &ring.game_object(), looks::kStickKnob.anchor, looks::kStickKnob.position,
                         looks::kStickKnob.size, looks::kStickKnob.sprite, looks::kStickKnob.colour);
  knob.raycast_target = false;
  ring.game_object().add<TouchStick>().knob_rect = knob.game_object().get<UiRect>();
  controls.stick = &ring.game_object();
  // The weapons come in groups that a level start shows all at once and the first-level
  // tutorial brings in with its fire stage.
  GameObject& fire_group = ui.fill("FireGroup", &buttons);
  GameObject& weapons_group = ui.fill("WeaponsGroup", &buttons);
  fire_group.set_active(false);
  weapons_group.set_active(false);
  controls.fireGroup = &fire_group;
  controls.weaponsGroup = &weapons_group;
  Button& missile = ui.touch(looks::kMissile.object, &fire_group, looks::kMissile.position, looks::kMissile.size.x,
                             input_names::kFire1, looks::kMissile.sprite);
  gm.missilebutton = &missile;
  cooldown_overlay(ui, missile.game_object(), "Missile", gm.fakebtnimgMissile, gm.unfillerMissile);
  controls.missile = &missile.game_object();
  // The missiles' count (the HUD shows the current launcher's) sits over their button and goes
  // wherever the player moves it, as the gun's does over the gun button. A few digits wide: a
  // button with its count stays clear of the gun button with its count.
  indicator.ammoText = &ui.label("AmmoText", &missile.game_object(), {0.5f, 0}, {0, -20}, {130, 26}, "", 20);
  indicator.ammoText->game_object().set_active(false);
  controls.gun = &ui.touch(looks::kGun.object, &weapons_group, looks::kGun.position, looks::kGun.size.x, input_names::kFire4,
                           looks::kGun.sprite)
                      .game_object();
  // Narrow enough to stay clear of the missile and throttle buttons.
  slots.gunAmmoText = &ui.label("GunAmmoText", controls.gun, {0.5f, 0}, {0, -20}, {150, 26}, "", 20);
  Button& flip = ui.touch(looks::kFlip.object, &weapons_group, looks::kFlip.position, looks::kFlip.size.x, input_names::kRoll,
                          looks::kFlip.sprite);
  gm.flipbutton = &flip;
  cooldown_overlay(ui, flip.game_object(), "Flip", gm.fakebtnimg, gm.unfiller);
  controls.flip = &flip.game_object();
  // The throttle: two held buttons, the speed text and the speed lines.
  auto& throttle = buttons.add<raceManager>();
  throttle.speedLines = &speed_lines;
  throttle.speedText = &ui.label("SpeedText", &buttons, {1, 1}, {-400, -290}, {200, 36}, "Speed : 40", 24);
  Button& up = ui.button(looks::kSpeedUp.object, &buttons, looks::kSpeedUp.anchor, looks::kSpeedUp.position,
                         looks::kSpeedUp.size, "", nullptr, "", looks::kSpeedUp.colour, looks::kSpeedUp.sprite);
  Button& down = ui.button(looks::kSlowDown.object, &buttons, looks::kSlowDown.anchor, looks::kSlowDown.position,
                           looks::kSlowDown.size, "", nullptr, "", looks::kSlowDown.colour, looks::kSlowDown.sprite);
  down.game_object().get<Image>()->rotation_degrees = looks::kSlowDown.rotation_degrees;
  up.game_object().add<KeyShortcut>("throttle_up");
  down.game_object().add<KeyShortcut>("throttle_down");
  Ref<raceManager> rm(&throttle);
  up.on_pointer_down.push_back([rm] { if (rm) rm->clickIncreaseButton(); });
  up.on_pointer_up.push_back([rm] { if (rm) rm->UNclickIncreaseButton(); });
  down.on_pointer_down.push_back([rm] { if (rm) rm->clickDecreaseButton(); });
  down.on_pointer_up.push_back([rm] { if (rm) rm->UNclickDecreaseButton(); });
  controls.speedUp = &up.game_object();
  controls.slowDown = &down.game_object();
}

GameObject& build_pause(UiBuilder& ui, GameObject& canvas, GameManager& gm) {
  Image& dim = ui.panel("pnPause", &canvas, kDim);
  GameObject& pause = dim.game_object();
  pause.add<UiPanel>();  // the keys move between its buttons; the HUD's keys steer again on resume
  gm.pnPause = &pause;
  // Every panel box fits a window as short as 1280x400 (a canvas 537 high) and hides what is
  // behind it.
  GameObject& box = ui.node("PauseBox", &pause, {0.5f, 0.5f}, {0, 0}, {560, 490});
  box.add<Image>().color = kPanelSolid;
  ui.label("PauseTitle", &box, {0.5f, 0}, {0, 44}, {500, 56}, "PAUSED", 44).bold = true;
  GameObject& resume = ui.button("ResumeButton", &box, {0.5f, 0}, {0, 118}, {340, 64}, "RESUME", &gm, "btn_resume", kGreen)
                           .game_object();
  resume.add<KeyShortcut>("pause", "back");  // the pause key again, or Esc / the pad's B, resumes
  pause.add<FocusStart>(std::vector<Ref<GameObject>>{&resume}).on_return = true;
  ui.button("RestartButton", &box, {0.5f, 0}, {0, 194}, {340, 64}, "RESTART", &gm, "pause_reply");
  ui.button("HomeButton", &box, {0.5f, 0}, {0, 270}, {340, 64}, "MAIN MENU", &gm, "btn_MainMenu_PauseHome");
  // The bottom row (the two sound buttons, then the ammunition shop's button) spans the
  // button column above it, edge to edge.
  ui.button("SoundOnButton", &box, {0.5f, 0}, {-130, 428}, {80, 64}, "", &gm, "SoundOn", kButton, "sound_on");
  ui.button("SoundOffButton", &box, {0.5f, 0}, {-40, 428}, {80, 64}, "", &gm, "SoundOff", kButton, "sound_off");

  // The briefing of the level, opened from the pause panel: its own dim and a box larger than
  // the pause box, so none of the pause buttons show (or take a click) while it is up.
  GameObject& brief = ui.panel("Briefing", &pause, kDim).game_object();
  brief.add<UiPanel>();  // over the pause buttons: the resume key waits until it closes
  GameObject& brief_box = ui.node("BriefingBox", &brief, {0.5f, 0.5f}, {0, 0}, {760, 500});
  brief_box.add<Image>().color = kPanelSolid;
  ui.label("BriefingTitle", &brief_box, {0.5f, 0}, {0, 56}, {600, 50}, "MISSION BRIEFING", 36).bold = true;
  Text& brief_text = ui.label("BriefingText", &brief_box, {0.5f, 0.5f}, {0, -10}, {680, 240}, "", 26);
  auto& mission = pause.add<MissionUI>();
  mission.panelMission = &brief;
  mission.txtMission = &brief_text;
  for (const auto& l : GameContent::levels().levels()) mission.missions.push_back(l.briefing);
  GameObject& brief_ok =
      ui.button("BriefingClose", &brief_box, {0.5f, 1}, {0, -60}, {240, 64}, "OK", &mission, "btnCloseBriefing", kGreen)
          .game_object();
  brief_ok.add<KeyShortcut>("back");  // Esc: back to the pause buttons
  brief.add<FocusStart>(std::vector<Ref<GameObject>>{&brief_ok});
  // BRIEFING shares its row with the CONTROLS button added beside it.
  ui.button("BriefingOpen", &box, {0.5f, 0}, {-88, 346}, {164, 56}, "BRIEFING", &mission, "btnOpenBriefing");
  pause.set_active(false);
  return box;
}

void build_results(UiBuilder& ui, World& w, GameObject& canvas, GameManager& gm) {
  // Level failed.
  GameObject& over = ui.panel("pnGameOver", &canvas, kResultDim).game_object();
  over.add<UiPanel>();
  gm.pnGameOver = &over;
  GameObject& obox = ui.node("GameOverBox", &over, {0.5f, 0.5f}, {0, 0}, {600, 430});
  obox.add<Image>().color = kPanelSolid;
  Text& failed = ui.label("GameOverTitle", &obox, {0.5f, 0}, {0, 60}, {560, 70}, "MISSION FAILED", 52);
  failed.bold = true;
  failed.color = {1, 0.35f, 0.3f, 1};
  Button& again = ui.button("ReplayFailButton", &obox, {0.5f, 0}, {0, 170}, {380, 68}, "TRY AGAIN", &gm, "btn_Replay_Fail", kGreen);
  // Fire held into the result must not land on a button: the first key lights TRY AGAIN.
  over.add<FocusStart>(std::vector<Ref<GameObject>>{&again.game_object()}, false);
  ui.button("GameOverLevelsButton", &obox, {0.5f, 0}, {0, 256}, {380, 68}, "LEVELS", &gm, "btn_Levels");
  ui.button("GameOverHomeButton", &obox, {0.5f, 0}, {0, 342}, {380, 68}, "MAIN MENU", &gm, "btn_MainMenu");
  over.set_active(false);

  // Level complete: title, stars, the award on one row and the balance below it, then the
  // buttons; every piece inside the box and none over another.
  GameObject& done = ui.panel("pnLevelComplete", &canvas, kResultDim).game_object();
  done.add<UiPanel>();
  gm.pnLevelComplete = &done;
  GameObject& cbox = ui.node("LevelCompleteBox", &done, {0.5f, 0.5f}, {0, 0}, {700, 500});
  cbox.add<Image>().color = kPanelSolid;
  Text& title = ui.label("LevelCompleteTitle", &cbox, {0.5f, 0}, {0, 46}, {640, 60}, "MISSION COMPLETE", 48);
  title.bold = true;
  title.color = kGold;
  const float star_x[3] = {-110, 0, 110};
  for (int i = 0; i < 3; ++i) {
    GameObject& slot = ui.node("StarSlot" + std::to_string(i), &cbox, {0.5f, 0}, {star_x[i], 124}, {90, 90});
    ui.image("StarEmpty", &slot, {0.5f, 0.5f}, {0, 0}, {80, 80}, "star", {0.3f, 0.3f, 0.3f, 1});
    Image& star = ui.image("Star", &slot, {0.5f, 0.5f}, {0, 0}, {90, 90}, "star", kGold);
    star.game_object().add<AudioSource>("coin").play_on_awake = true;
    star.game_object().set_active(false);
    if (i == 0) slot.add<StarSound>().StarSound_1 = &star.game_object();
    if (i == 1) slot.add<StarSoundd>().StarSound_1 = &star.game_object();
    if (i == 2) slot.add<StarSounddd>().StarSound_1 = &star.game_object();
  }
  // The balance row stands well clear of the buttons under it, so the ring round a lit NEXT
  // does not run into its words.
  GameObject& reward = ui.node("RewardRow", &cbox, {0.5f, 0}, {0, 204}, {420, 56});
  ui.label("RewardCaption", &reward, {0, 0.5f}, {60, 0}, {120, 30}, "REWARD", 22);
  ui.image("RewardCoin", &reward, {0.5f, 0.5f}, {-40, 0}, {48, 48}, "coin", kGold);
  Text& award = ui.label("ShowScore", &reward, {0.5f, 0.5f}, {90, 0}, {200, 56}, "0", 44, TextAlign::Left);
  award.bold = true;
  gm.ShowScore = &award;
  GameObject& anim = ui.node("CoinAnim", &reward, {0.5f, 0.5f}, {-40, 0}, {56, 56});
  ui.image("CoinAnimBurst", &anim, {0.5f, 0.5f}, {0, 0}, {100, 100}, "soft_circle", kGold);
  anim.set_active(false);
  GameObject& balance = ui.node("CoinBalance", &cbox, {0.5f, 0}, {0, 252}, {260, 36});
  ui.label("BalanceCaption", &balance, {0, 0.5f}, {50, 0}, {100, 28}, "BALANCE", 20);
  ui.image("BalanceCoin", &balance, {0.5f, 0.5f}, {-10, 0}, {28, 28}, "coin", kGold);
  auto& uc = balance.add<updatecoins>();
  uc.coins = &ui.label("BalanceText", &balance, {0.5f, 0.5f}, {70, 0}, {120, 34}, "", 24, TextAlign::Left);
  GameObject& chime = w.create_object("BalanceChime", &balance);
  chime.add<AudioSource>("coin").play_on_awake = true;
  chime.set_active(false);
  uc.Sound = &chime;
  uc.coinAnim = &anim;

  Button& next = ui.button("NextButton", &cbox, {0.5f, 0}, {-140, 324}, {250, 68}, "NEXT", &gm, "btn_Next", kGreen);
  done.add<FocusStart>(std::vector<Ref<GameObject>>{&next.game_object()}, false);
  gm.nextButton = &next.game_object();
  // Watching a rewarded advert pays the bonus (wired with the rewards, gameplay_reward_parts).
  Button& claim = ui.button("ClaimButton", &cbox, {0.5f, 0}, {140, 324}, {250, 68}, "CLAIM x2", nullptr, "", kButton, "");
  gm.claim = &claim;
  ui.button("ReplayButton", &cbox, {0.5f, 0}, {-140, 396}, {250, 56}, "REPLAY", &gm, "btn_Replay");
  ui.button("LevelsButton", &cbox, {0.5f, 0}, {140, 396}, {250, 56}, "LEVELS", &gm, "btn_Levels");
  ui.button("LevelCompleteHomeButton", &cbox, {0.5f, 0}, {0, 458}, {250, 52}, "MAIN MENU", &gm, "btn_MainMenu");

  // The reward-vehicle offer: never shown by the level flow, kept for the scene's designers.
  GameObject& car = ui.node("RewardCarPanel", &done, {0.5f, 0.5f}, {0, 0}, {600, 400});
  car.add<Image>().color = kPanelSolid;
  gm.CollectVehicleRewardButton =
      &ui.button("CollectVehicleReward", &car, {0.5f, 1}, {0, -60}, {300, 70}, "FLY IT", &gm, "DriveRewardCarButton", kGreen);
  gm.RewardCarPanel = &car;
  car.set_active(false);
  done.set_active(false);
}

void build_notices(UiBuilder& ui, GameObject& canvas, GameManager& gm) {
  // The objective confirmation panel (its OK resumes the level).
  GameObject& obj = ui.node("ObjectiveBriefing", &canvas, {0.5f, 0.5f}, {0, 0}, {700, 300});
  obj.add<Image>().color = kPanelSolid;
  obj.add<UiPanel>();
  ui.label("ObjectiveBriefingText", &obj, {0.5f, 0.5f}, {0, -40}, {640, 140}, "", 28);
  ui.button("ObjectiveOk", &obj, {0.5f, 1}, {0, -60}, {240, 70}, "OK", &gm, "Objective_Ok", kGreen);
  gm.objective_panel = &obj;
  obj.set_active(false);

  GameObject& wait = ui.panel("pnPleaseWait", &canvas, kDim).game_object();
  ui.label("PleaseWaitText", &wait, {0.5f, 0.5f}, {0, 0}, {600, 80}, "PLEASE WAIT...", 40);
  gm.pnPleaseWait = &wait;

  GameObject& loading = ui.panel("LoadingPanel", &canvas, {0.02f, 0.03f, 0.06f, 1}).game_object();
  ui.label("LoadingText", &loading, {0.5f, 0.5f}, {0, 0}, {600, 80}, "LOADING...", 44).bold = true;
  gm.loadingPanel = &loading;
  loading.set_active(false);
}

}  // namespace

GameplayHudSlots build_gameplay_hud(World& w, GameManager& gm, LevelManager& lm) {
  UiBuilder ui(w);
  auto& canvas_obj = w.create_object("GameplayCanvas");
  auto& canvas = canvas_obj.add<Canvas>();
  canvas_obj.add<UiRect>().stretch = true;
  lm.gameplay_canvas = &canvas;
  GameplayHudSlots slots;
  GameplayControls controls;
  HudIndicator* indicator = nullptr;
  GameObject& speed_lines = build_hud(ui, w, canvas_obj, gm, lm, slots, indicator);
  controls.camera = lm.camButton ? &lm.camButton->game_object() : nullptr;
  build_touch_controls(ui, canvas_obj, gm, lm, controls, slots, *indicator, speed_lines);
  // Markers pinned to an edge keep clear of the fixed pieces and the touch controls; the edge
  // arrows also of the waypoint marker, which is placed before them in each frame.
  controls.fixedGroups = {gm.pnGamePlay.get(), lm.gameplayPanel.get(), gm.pnTouchControls.get(), controls.buttons,
                          controls.fireGroup, controls.weaponsGroup};
  slots.fixedGroups = controls.fixedGroups;
  for (GameObject* group : controls.fixedGroups) indicator->keepClearOf.push_back(group);
  indicator->keepClearOf.push_back(slots.waypointMarker);
  GameObject& pause_box = build_pause(ui, canvas_obj, gm);
  build_results(ui, w, canvas_obj, gm);
  build_notices(ui, canvas_obj, gm);
  build_tutorial_screens(ui, canvas_obj, *gm.pnGamePlay, lm, controls);
  // The controls sit where the player put them; the layout screen opens from the pause panel.
  add_control_drop_handlers(controls);
  ControlLayoutScreen& layout = build_control_layout_screen(ui, canvas_obj);
  layout.returnTo = gm.pnPause;
  ui.button("ControlsButton", &pause_box, {0.5f, 0}, {88, 346}, {164, 56}, "CONTROLS", &layout, "Open");
  add_gameplay_reward_parts(ui, canvas_obj, gm, pause_box);
  return slots;
}

}  // namespace sky
