#include "game/scenes/gameplay_tutorial.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/content/meshes/game_mesh.hpp"
#include "game/level_play/activate_with.hpp"
#include "game/level_play/detect_collision.hpp"
#include "game/level_play/flight_kit_links.hpp"
#include "game/level_play/level_manager.hpp"
#include "game/level_play/mission_way_point.hpp"
#include "game/level_play/my_text_anim.hpp"
#include "game/level_play/screen_fader.hpp"
#include "game/level_play/textscript.hpp"
#include "game/level_play/ui_pulse.hpp"
#include "game/scene_flow/voice_over.hpp"
#include "game/scenes/skyrend_gameplay_hud.hpp"
#include "game/scenes/ui_builder.hpp"

namespace sky {
namespace {

// The ring is about 43 m across; flying within 16 m of its middle counts as through it.
constexpr float kCheckpointScale = 4;
constexpr float kCheckpointTriggerRadius = 4;
const glm::vec4 kCheckpointGreen{0.3f, 1.0f, 0.5f, 0.85f};

// A gold ring around a control that breathes while its stage lasts. It sits on the control, so
// it follows the control wherever the player has put it.
GameObject& highlight(UiBuilder& ui, GameObject& control, const std::string& name, float size) {
  Image& ring = ui.image(name, &control, {0.5f, 0.5f}, {0, 0}, {size, size}, "ring", kGold);
  ring.raycast_target = false;
  ring.game_object().add<UiPulse>();
  ring.game_object().set_active(false);
  return ring.game_object();
}

// A tutorial subtitle under the enemy counter, between the radar and the health panel and clear
// of the horizon ahead, typed in the first time it is shown. Narrow enough for that gap on a 4:3
// window, where the health panel comes within 274 units of the middle.
GameObject& subtitle(UiBuilder& ui, GameObject& hud, const std::string& name, const std::string& line,
                     const std::string& voice) {
  GameObject& box = ui.node(name, &hud, {0.5f, 0}, {0, 142}, {540, 80});
  Image& bg = box.add<Image>();
  bg.color = kPanel;
  bg.raycast_target = false;
  Text& text = ui.label(name + "Text", &box, {0.5f, 0.5f}, {0, 0}, {524, 76}, "", 25);
  text.bold = true;
  text.game_object().add<myTextAnim>().txt = line;
  add_voice_over(box, voice, 0.3f);  // the wingman reads the line out over the radio
  box.set_active(false);
  return box;
}

}  // namespace

void build_tutorial_objects(World& w, LevelManager& lm) {
  GameObject& tut_player = make_player_aircraft(w, 0, nullptr);
  tut_player.set_name("TutorialPlayer");
  lm.tutPlayer = &tut_player;

  GameObject& checkpoint = w.create_object("Level1CheckPoint");
  checkpoint.transform().set_local_scale(glm::vec3(kCheckpointScale));
  checkpoint.add<MeshRenderer>(mesh(GameMesh::WaypointRing), kCheckpointGreen);
  auto& zone = checkpoint.add<SphereCollider>();
  zone.is_trigger = true;
  zone.radius = kCheckpointTriggerRadius;
  checkpoint.add<detectCollision>();
  checkpoint.set_active(false);
  lm.level1checkPoint = &checkpoint;
}

void build_tutorial_screens(UiBuilder& ui, GameObject& canvas, GameObject& hud, LevelManager& lm,
                            const GameplayControls& controls) {
  // The checkpoint guide: a marker over the ring with the distance to it, shown while the ring
  // is out. Its group is shown at every level start, when there is no ring to mark.
  GameObject& guide_group = ui.fill("CheckpointGuideGroup", controls.buttons);
  guide_group.set_active(false);
  GameObject& guide = ui.fill("CheckpointGuide", &guide_group);
  Image& marker = ui.image("CheckpointMarker", &guide, {0, 0}, {640, 360}, {64, 64}, "target_bracket", kCheckpointGreen);
  marker.raycast_target = false;
  // Above the marker: a level's own waypoint may lie behind the ring, with its distance below.
  Text& distance = ui.label("CheckpointDistance", &marker.game_object(), {0.5f, 0}, {0, -18}, {160, 28}, "", 22);
  distance.color = kCheckpointGreen;
  guide.set_active(false);
  if (GameObject* cp = lm.level1checkPoint.get()) {
    auto& way = cp->add<MissionWayPoint>();
    way.img = &marker;
    way.target = cp;
    way.Distance = &distance;
    for (GameObject* group : controls.fixedGroups) way.keepClearOf.push_back(group);
    cp->add<ActivateWith>().target = &guide;
  }
  lm.UiTutComponents = {controls.weaponsGroup, &guide_group, nullptr, nullptr, controls.fireGroup};

  if (controls.stick) lm.joyStickEffect = &highlight(ui, *controls.stick, "StickHighlight", 300);
  lm.JoySticksubTitle = &subtitle(ui, hud, "JoyStickSubTitle", "Drag the stick, or use W A S D, to steer", "voice_engines");

  lm.raceBtnsSubTitle =
      &subtitle(ui, hud, "RaceButtonsSubTitle", "The arrows (Shift / Ctrl) set your speed.\nFly through the green ring!", "voice_follow");
  lm.raceButtonEffect.clear();
  for (GameObject* button : {controls.speedUp, controls.slowDown}) {
    if (!button) continue;
    GameObject& ring = highlight(ui, *button, "SpeedHighlight", 130);
    // The speed buttons stay on after the stage: their highlights go by themselves.
    auto& timer = ring.add<textscript>();
    timer.txtimage = &ring;
    timer.timew8 = 5;
    lm.raceButtonEffect.push_back(&ring);
  }

  GameObject& cruise = subtitle(ui, hud, "CruiseSubTitle", "Press FIRE (the missile button, F or Enter)\nto shoot the scouts down", "voice_fire");
  lm.cruiseSubTitle = &cruise;
  if (controls.missile) cruise.add<ActivateWith>().target = &highlight(ui, *controls.missile, "FireHighlight", 160);

  // The fade covers everything, and lets every touch through.
  Image& fade = ui.panel("TutorialFader", &canvas, {0, 0, 0, 0});
  fade.raycast_target = false;
  fade.game_object().add<ScreenFader>();
  fade.game_object().set_active(false);
  lm.fader = &fade.game_object();
}

}  // namespace sky
