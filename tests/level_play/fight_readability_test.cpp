// The fight as the player sees it, in a real level: every enemy marked on screen or at the edge,
// the missile lock with its mark and tone, the hit flash pointing at the shooter, the ammunition
// of the current launcher; rounds with tracers and muzzle flashes, the player's loss played out
// on a burning wreck; enemy helicopters never flying through the player.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/render_collector.hpp"
#include "engine/render/render_list.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/aircraft/damage_manager.hpp"
#include "game/aircraft/flight_model.hpp"
#include "game/aircraft/flight_view.hpp"
#include "game/aircraft/weapon_launcher.hpp"
#include "game/aircraft/weapon_rack.hpp"
#include "game/aircraft/wreck.hpp"
#include "game/content/register_content.hpp"
#include "game/events/player_hit.hpp"
#include "game/level_play/hud_indicator.hpp"
#include "game/level_play/mission_way_point.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/ui_rect.hpp"
#include "tests/level_play/gameplay_world.hpp"

namespace sky {
namespace {

// Calls place() directly with made-up points, so the marker geometry is checked without building a
// world. The last argument, 40, is the margin kept clear of the canvas edge: on 1280 by 720 an
// edge marker sits at 40 or 1240 across, or at 40 or 680 down.
TEST(HudIndicatorPlace, OnThePointInFrameElseOnTheEdgeTowardIt) {
  const glm::vec2 canvas{1280, 720};
  struct Case {
    const char* what;
    // The point relative to the view: x to the right, y up, z ahead. A negative z is behind, as in
    // the cases below.
    glm::vec3 view;
    // Empty for a point behind the view, which has no place on screen. A point ahead always has
    // one here, even when it lies far outside the canvas.
    std::optional<glm::vec2> projected;
    bool on_screen;
    glm::vec2 at;
    // 0 points up, 90 right, -90 left and 180 down.
    float arrow;
  };
  // The margin case shows that being on the canvas is not enough: 1260 is less than 1280 but past
  // 1240, so the marker moves to 1240 and counts as off screen. Straight behind has no sideways
  // part to follow, and the expected place is the bottom middle, 720 - 40 = 680.
  const Case cases[] = {
      {"ahead, in frame", {10, 0, 100}, glm::vec2(700, 360), true, {700, 360}, 0},
      {"ahead, past the right edge", {200, 0, 100}, glm::vec2(1900, 360), false, {1240, 360}, 90},
      {"ahead, in the margin", {60, 0, 100}, glm::vec2(1260, 360), false, {1240, 360}, 90},
      {"behind and left", {-50, 0, -100}, std::nullopt, false, {40, 360}, -90},
      {"straight behind", {0, 0, -100}, std::nullopt, false, {640, 680}, 180},
      {"above", {0, 100, 1}, glm::vec2(640, -5000), false, {640, 40}, 0},
  };
  for (const Case& c : cases) {
    const HudIndicator::Placement p = HudIndicator::place(c.view, c.projected, canvas, 40);
    EXPECT_EQ(p.on_screen, c.on_screen) << c.what;
    EXPECT_NEAR(p.at.x, c.at.x, 0.5f) << c.what;
    EXPECT_NEAR(p.at.y, c.at.y, 0.5f) << c.what;
    // Compared by size alone, so 180 and -180 pass as the same downward arrow. Which side the
    // marker is on is settled by the check of its x above.
    if (!c.on_screen) { EXPECT_NEAR(std::abs(p.arrow_degrees), std::abs(c.arrow), 0.5f) << c.what; }
  }
  // The fraction is cut off, not rounded: 1240.7 would round to 1241.
  EXPECT_EQ(HudIndicator::distance_text(1240.7f), "1240m");
}

// Runs level 2 for each test from a fresh world, since GoogleTest builds a new fixture every time.
// A failed ASSERT in SetUp skips the test body, so the tests use ind and player without checking
// them again.
class FightOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    register_game_content();
    g.prepare(2);
    g.start();
    g.seconds(4);  // past the level's first seconds: the HUD is up
    ind = g.w.find_object_of_type<HudIndicator>();
    ASSERT_NE(ind, nullptr);
    player = g.level().Player.get();
    ASSERT_NE(player, nullptr);
  }
  // Looks the launcher up by the rack's index at the moment of the call. A pointer kept from an
  // earlier call stays on the old launcher after a switch, which the ammunition test relies on.
  WeaponLauncher* current_launcher() {
    WeaponRack* rack = player->get<FlightModel>()->Weapons;
    return rack->launcher(rack->CurrentLauncher);
  }
  // Counts what the HUD is expected to mark: objects tagged Enemy and active along with their
  // parents. Decoys made by a test count too.
  int live_enemies() {
    int n = 0;
    for (GameObject* e : g.w.find_all_with_tag("Enemy")) n += e->active_in_hierarchy() ? 1 : 0;
    return n;
  }

  test::GameplayWorld g;
  // Borrowed from the world in g, which owns both objects.
  HudIndicator* ind = nullptr;
  GameObject* player = nullptr;
};

TEST_F(FightOnScreen, EveryLiveEnemyHasABracketOrAnEdgeArrow) {
  const int enemies = live_enemies();
  ASSERT_GT(enemies, 0);
  // Only the sum is fixed, because how many enemies are in frame depends on where they fly. An
  // enemy with both marks or with none would shift it, unless two such errors cancel out.
  EXPECT_EQ(ind->brackets_shown() + ind->arrows_shown(), enemies);
  // One enemy down: one mark fewer, the next frame.
  for (GameObject* e : g.w.find_all_with_tag("Enemy")) {
    g.w.destroy(e);
    break;
  }
  g.frames(2);
  EXPECT_EQ(ind->brackets_shown() + ind->arrows_shown(), enemies - 1);
}

// Past what the edge holds, the nearest enemies out of view get the arrows: a near group off to
// the left and a far one off to the right, made in turns, show arrows on the left edge only; the
// radar still draws every contact.
TEST_F(FightOnScreen, AFightBiggerThanTheEdgeHoldsPointsItsArrowsAtTheNearestEnemiesOutOfView) {
  const Transform& t = player->transform();
  // Must be at least kMostArrows, or the near group alone could not fill the edge and the count of
  // left arrows would fall short.
  constexpr int kEach = 30;
  for (int i = 0; i < kEach; ++i)
    for (const float side : {-1.0f, 1.0f}) {
      GameObject& e = g.w.create_object("Decoy");
      e.set_tag("Enemy");
      // The near group spans 150 to 440 metres and the far one 2000 to 2290, so the two never
      // overlap in distance.
      const float metres = side < 0 ? 150.0f + 10.0f * static_cast<float>(i) : 2000.0f + 10.0f * static_cast<float>(i);
      e.transform().set_position(t.position() + t.right() * (side * metres));
    }
  g.frames(2);
  // At least, not exactly: the level's own enemies are counted along with the decoys.
  ASSERT_GE(live_enemies(), 2 * kEach);
  EXPECT_EQ(ind->arrows_shown(), static_cast<int>(HudIndicator::kMostArrows));
  int left = 0, right = 0;
  // The children of marks are not all arrows in use, so hidden ones and other names are passed
  // over. The side is told from the middle of the 1280 wide canvas, 640.
  for (GameObject* a : ind->marks->children()) {
    if (!a->active_self() || a->name() != "EnemyEdgeArrow") continue;
    (a->get<UiRect>()->position.x < 640 ? left : right) += 1;
  }
  EXPECT_EQ(left, static_cast<int>(HudIndicator::kMostArrows));
  EXPECT_EQ(right, 0) << "no arrow toward the far group while nearer enemies go without";
  GameObject* radar = g.w.find("Minimap");
  ASSERT_NE(radar, nullptr);
  int dots = 0;
  // The && binds tighter than the ?:, so a dot counts only when both the name and the active state
  // match.
  for (GameObject* d : radar->children()) dots += d->name() == "RadarDot" && d->active_self() ? 1 : 0;
  EXPECT_EQ(dots, live_enemies());
}

TEST_F(FightOnScreen, AMissileLockShowsTheMarkOnTheTargetAndSoundsOnce) {
  WeaponLauncher* missiles = current_launcher();
  ASSERT_TRUE(missiles && missiles->Seeker);
  const Transform& t = player->transform();
  GameObject& decoy = g.w.create_object("Decoy");
  decoy.set_tag("Enemy");
  decoy.transform().set_position(t.position() + t.forward() * 150.0f);
  GameObject* tone = g.w.find("LockTone");
  ASSERT_NE(tone, nullptr);
  // Taken as a baseline, so that any tone played earlier in the level does not upset the count.
  const int tones = tone->get<AudioSource>()->play_count();

  // The two waits add up to TimeToLock plus 0.2 seconds: the first check falls halfway through
  // seeking, the second just past the lock.
  g.seconds(missiles->TimeToLock * 0.5);
  Image* mark = g.w.find_object_of_type<HudIndicator>()->lockMark.get();
  EXPECT_FALSE(ind->locked());
  EXPECT_TRUE(mark->game_object().active_self()) << "seeking shows the mark before the lock";
  g.seconds(missiles->TimeToLock * 0.5 + 0.2);
  EXPECT_TRUE(ind->locked());
  EXPECT_EQ(missiles->target.get(), &decoy);
  EXPECT_EQ(tone->get<AudioSource>()->play_count(), tones + 1);
  g.seconds(0.5);
  EXPECT_EQ(tone->get<AudioSource>()->play_count(), tones + 1) << "the tone sounds once per lock";

  // Behind the aircraft the same distance no longer holds a lock.
  decoy.transform().set_position(t.position() - t.forward() * 150.0f);
  g.frames(3);
  EXPECT_FALSE(ind->locked());
}

// A target just below the nose is seen past the player's own aircraft in the chase view: its
// lock mark, drawn over the aircraft, is solid and shaded there; straight ahead it is not.
TEST_F(FightOnScreen, ALockMarkOverThePlayersOwnAircraftIsDrawnSolidOnAShade) {
  WeaponLauncher* missiles = current_launcher();
  ASSERT_TRUE(missiles && missiles->Seeker);
  const Transform& t = player->transform();
  GameObject& decoy = g.w.create_object("Decoy");
  decoy.set_tag("Enemy");
  HudIndicator* hud = g.w.find_object_of_type<HudIndicator>();
  Image* mark = hud->lockMark.get();
  Image* shade = hud->lockShade.get();
  ASSERT_TRUE(mark && shade);
  struct Case {
    const char* where;
    float ahead, below;  // metres along the nose and under it
    bool over_own;
  };
  // 80 ahead and 26 below is about 18 degrees under the nose.
  for (const Case c : {Case{"below the nose, behind the aircraft on screen", 80, 26, true},
                       Case{"straight ahead, above the aircraft on screen", 300, 0, false}}) {
    decoy.transform().set_position(t.position() + t.forward() * c.ahead - t.up() * c.below);
    g.frames(2);
    // Placed again because the player may have moved during the two frames. t refers to the live
    // transform, so the last frame is drawn with the target at the intended offset.
    decoy.transform().set_position(t.position() + t.forward() * c.ahead - t.up() * c.below);
    g.frames(1);
    ASSERT_TRUE(mark->game_object().active_self()) << c.where;
    EXPECT_EQ(hud->lock_over_own_aircraft(), c.over_own) << c.where;
    EXPECT_EQ(shade->game_object().active_self(), c.over_own) << c.where;
    if (c.over_own) {
      EXPECT_FLOAT_EQ(mark->color.a, 1) << c.where;
    }
  }
}

TEST_F(FightOnScreen, AHitFlashesRedAndPointsTowardTheShooterForAMoment) {
  Image* flash = ind->hitFlash.get();
  Image* arrow = ind->hitArrow.get();
  EXPECT_FALSE(flash->game_object().active_self());
  const Transform& t = player->transform();
  // Up cross forward gives right in this world: (0,1,0) x (0,0,1) = (1,0,0). With the nose pitched
  // up or down the result is shorter than 1, hence the normalize before it is scaled to 300
  // metres.
  const glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), t.forward());
  // Sends the event straight to its listeners, so the HUD is tested without a real shooter or a
  // round in flight.
  player_hit(g.w).emit(PlayerHit{t.position() + glm::normalize(right) * 300.0f, 5});
  g.frames(2);
  EXPECT_TRUE(flash->game_object().active_self());
  EXPECT_GT(flash->color.a, 0.1f);
  EXPECT_EQ(flash->color.r, 1.0f);
  EXPECT_TRUE(arrow->game_object().active_self());
  EXPECT_NEAR(arrow->rotation_degrees, 90.0f, 20.0f) << "a shooter on the right: the arrow points right";
  g.seconds(2);
  EXPECT_FALSE(flash->game_object().active_self());
  EXPECT_FALSE(arrow->game_object().active_self());
}

TEST_F(FightOnScreen, TheAmmunitionTextFollowsTheCurrentLauncher) {
  WeaponLauncher* missiles = current_launcher();
  Text* ammo = ind->ammoText.get();
  ASSERT_NE(ammo, nullptr);
  // ShowAmmo is the link between launcher and readout: the launcher that holds the text is the one
  // being counted.
  EXPECT_EQ(missiles->ShowAmmo, ammo);
  EXPECT_EQ(ammo->text, "Ammo :" + std::to_string(missiles->Ammo) + "/" + std::to_string(missiles->AmmoMax));
  const int before = missiles->Ammo;
  missiles->Shoot();
  g.frames(1);
  EXPECT_EQ(missiles->Ammo, before - 1);
  EXPECT_EQ(ammo->text, "Ammo :" + std::to_string(missiles->Ammo) + "/" + std::to_string(missiles->AmmoMax));

  // Switched to the gun, which never runs dry: the missile launcher lets go of the text and the
  // readout goes, having nothing to count.
  WeaponRack* rack = player->get<FlightModel>()->Weapons;
  // Index 0 is the gun. missiles still points at the launcher just left, so its release of the
  // text can be checked.
  rack->CurrentLauncher = 0;
  g.frames(1);
  EXPECT_EQ(missiles->ShowAmmo, nullptr);
  // Covers both kinds of gun: with endless ammunition the text is hidden, otherwise the gun must
  // have taken it over.
  if (rack->launcher(0)->InfinityAmmo) EXPECT_FALSE(ammo->game_object().active_self());
  else EXPECT_EQ(rack->launcher(0)->ShowAmmo, ammo);
}

TEST_F(FightOnScreen, GunRoundsStreakAndFlashAndMissilesLeaveSmoke) {
  WeaponRack* rack = player->get<FlightModel>()->Weapons;
  rack->launcher(0)->Shoot();
  current_launcher()->Shoot();
  g.frames(3);
  RenderList frame;
  // Gathers what would be drawn into a plain list, so the tracer can be checked without reading
  // pixels.
  RenderCollector::collect(g.w, 1280, 720, frame);
  ASSERT_FALSE(frame.lines.empty()) << "the gun round draws a tracer";
  const LineSegment& tracer = frame.lines.front();
  EXPECT_GT(glm::distance(tracer.from, tracer.to), 5.0f);
  GameObject* flash = g.w.find("MuzzleFlash");
  ASSERT_NE(flash, nullptr);
  GameObject* trail = g.w.find("SmokeTrail");
  ASSERT_NE(trail, nullptr);
  EXPECT_GT(trail->get<ParticleEmitter>()->live_count(), 0u);
}

TEST_F(FightOnScreen, ThePlayersLossIsABurningWreckTheCameraFollowsDown) {
  auto* dm = player->get<DamageManager>();
  // A copy, not a reference: the height is compared later, when the camera has left the player for
  // the wreck.
  const glm::vec3 at = player->transform().position();
  // One more than the remaining HP, so a single call is fatal whatever the level starts with.
  dm->ApplyDamage(dm->HP + 1, nullptr, false);
  g.frames(2);
  FlightView* view = FlightView::instance;
  ASSERT_NE(view, nullptr);
  GameObject* wreck = view->Target.get();
  ASSERT_NE(wreck, nullptr);
  EXPECT_NE(wreck->get<Wreck>(), nullptr);
  EXPECT_NE(wreck->get<ParticleEmitter>(), nullptr) << "the wreck burns";
  g.seconds(1.5);
  // Target is read afresh rather than through the earlier pointer, and checked first, since the
  // wreck might be gone after 1.5 seconds.
  ASSERT_TRUE(view->Target);
  EXPECT_LT(view->Target->transform().position().y, at.y - 3) << "and falls";
  EXPECT_FALSE(g.flow().pnGameOver->active_self()) << "the panel waits while the wreck falls";
  g.seconds(1);
  EXPECT_TRUE(g.flow().pnGameOver->active_self());
}

TEST_F(FightOnScreen, EnemyHelicoptersNeverFlyThroughThePlayer) {
  // The player flies right into a helicopter: its pilot slides it clear, and nobody is hurt.
  GameObject* heli = nullptr;
  // There is no break, so the last match is kept. Enemies without a DamageManager are passed over.
  for (GameObject* e : g.w.find_all_with_tag("Enemy"))
    if (e->active_in_hierarchy() && e->get<DamageManager>()) heli = e;
  ASSERT_NE(heli, nullptr);
  const int hp = player->get<DamageManager>()->HP;
  for (int i = 0; i < 60; ++i) {
    // The offset (3, 1, 2) is about 3.7 metres, renewed every frame, so the helicopter has to get
    // back to 15 metres or more within a single frame, 60 times over.
    player->transform().set_position(heli->transform().position() + glm::vec3(3, 1, 2));
    g.frames(1);
    EXPECT_GE(glm::distance(heli->transform().position(), player->transform().position()), 15.0f) << "frame " << i;
  }
  EXPECT_EQ(player->get<DamageManager>()->HP, hp);
}

TEST_F(FightOnScreen, TheWaypointMarkerTellsAheadFromBehindAndItsRingFadesUpClose) {
  MissionWayPoint* marker = g.w.find_object_of_type<MissionWayPoint>();
  ASSERT_NE(marker, nullptr);
  ASSERT_TRUE(marker->target);
  Camera* cam = Camera::main(g.w);
  ASSERT_NE(cam, nullptr);
  const glm::vec2 screen{1280, 720};
  g.services.device().set_screen_size(1280, 720);
  // Put the waypoint straight ahead of the view, then behind it.
  const Transform& view = cam->transform();
  marker->target->transform().set_position(view.position() + view.forward() * 500.0f);
  g.frames(1);
  EXPECT_NEAR(marker->screenPosition.x, screen.x / 2, 40) << "ahead: on the point";
  const glm::vec3 left = -glm::cross(glm::vec3(0, 1, 0), view.forward());
  // Only 60 metres to the side at 500 behind, so the point is almost directly behind, where a
  // mirrored projection would land near the middle of the screen.
  marker->target->transform().set_position(view.position() - view.forward() * 500.0f + glm::normalize(left) * 60.0f);
  g.frames(1);
  // The marker's centre stops half its own width from the edge, which keeps the image whole.
  const float half_image = marker->img->game_object().get<UiRect>()->size.x / 2;
  const float x = marker->screenPosition.x;
  EXPECT_TRUE(std::abs(x - half_image) < 1 || std::abs(x - (screen.x - half_image)) < 1)
      << "behind: pinned to a side edge, not over the middle of the view (x " << x << ")";
  // The ring in the sky fades as the view closes in on it.
  auto* ring = marker->target->get<MeshRenderer>();
  ASSERT_NE(ring, nullptr);
  marker->target->transform().set_position(view.position() + view.forward() * 20.0f);
  g.frames(1);
  EXPECT_LT(ring->tint.a, 0.2f) << "close up: faint";
  marker->target->transform().set_position(view.position() + view.forward() * 400.0f);
  g.frames(1);
  EXPECT_NEAR(ring->tint.a, 0.8f, 0.01f) << "far off: its full colour";
  // The words give the distance from the player's aircraft, while the positions above are set from
  // the camera.
  EXPECT_EQ(marker->Distance->text,
            MissionWayPoint::distance_text(glm::distance(player->transform().position(), marker->target->transform().position())));
}

TEST_F(FightOnScreen, PinnedToAnEdgeTheWaypointMarkersWordsStayWhole) {
  MissionWayPoint* marker = g.w.find_object_of_type<MissionWayPoint>();
  ASSERT_NE(marker, nullptr);
  Camera* cam = Camera::main(g.w);
  ASSERT_NE(cam, nullptr);
  g.services.device().set_screen_size(1280, 720);
  const Transform& view = cam->transform();
  // Used with both signs below, so both edges are tried whichever way it points.
  const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), view.forward()));
  // Behind on either side (pinned to the left or the right edge), then far above the view.
  for (glm::vec3 at : {view.position() - view.forward() * 500.0f + side * 60.0f,
                       view.position() - view.forward() * 500.0f - side * 60.0f,
                       view.position() + view.forward() * 50.0f + glm::vec3(0, 400, 0)}) {
    marker->target->transform().set_position(at);
    g.frames(1);
    // Checks the labels hung on the marker image, which can reach beyond it and so leave the
    // screen while the image itself still fits. Half a unit of slack absorbs rounding.
    for (GameObject* label : marker->img->game_object().children()) {
      const Rect2 r = label->get<UiRect>()->canvas_rect();
      EXPECT_TRUE(r.min.x >= -0.5f && r.max.x <= 1280.5f && r.min.y >= -0.5f && r.max.y <= 720.5f)
          << label->name() << " leaves the screen with the marker at " << marker->screenPosition.x << ","
          << marker->screenPosition.y;
    }
  }
}

}  // namespace
}  // namespace sky
