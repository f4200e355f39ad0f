/*
 * Drives the Bullet-backed physics world through an engine world and checks which contacts are
 * heard, what rays and spheres find, and how bodies move. Each test builds a small scene, calls
 * settle_new_objects, then runs frames or asks the physics world directly. Contacts travel from
 * the physics step to the log component on each named object, which appends a line to the one list
 * the fixture holds. The expected results are mostly worked out from box edges, so moving or
 * resizing an object usually changes the numbers further down.
 */
#include "backends/bullet/bullet_physics_world.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/plane_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "game/content/terrains/game_terrains.hpp"

namespace sky {
namespace {

// Writes down every contact moment its object hears, as "kind:other".
class ContactLog : public Behaviour {
 public:
  // Not owned, and used without a null check, so it has to be set before the object can take part
  // in a contact. The fixture points it at its own list as soon as the component is added.
  std::vector<std::string>* out = nullptr;
  // Each side writes its own line, so one contact between two logging objects gives two lines,
  // such as "Ball hit Sea" and "Sea hit Ball".
  void on_collision_enter(const Collision& c) override {
    out->push_back(game_object().name() + " hit " + c.other->name());
  }
  // Worded differently from a solid hit, so a trigger reported as a collision, or the reverse,
  // fails the comparison.
  void on_trigger_enter(GameObject& other) override { out->push_back(game_object().name() + " entered by " + other.name()); }
};

// Gives each test a fresh world with an empty log. Lines add up over the whole test and are not
// cleared between frames, so a count taken late also covers what was heard earlier.
struct PhysicsFixture : ::testing::Test {
  World w;
  // A borrowed view of the object the world owns, kept for the queries and counts that the tests
  // call on the backend itself. It is valid only as long as the world keeps that backend.
  BulletPhysicsWorld* physics = nullptr;
  std::vector<std::string> log;

  PhysicsFixture() {
    auto p = std::make_unique<BulletPhysicsWorld>();
    // The raw pointer has to be taken before the move on the next line, which leaves p null.
    physics = p.get();
    w.set_physics(std::move(p));
  }
  // Objects made here log their contacts. One created straight from the world, like the carrier in
  // the raycast test, does not, which suits helpers that should stay out of the expected lines.
  GameObject& make(const std::string& name, glm::vec3 pos) {
    auto& o = w.create_object(name);
    o.transform().set_position(pos);
    o.add<ContactLog>().out = &log;
    return o;
  }
  // Each frame lasts 0.02 s, so 100 frames are 2 s of game time.
  void frames(int n) {
    for (int i = 0; i < n; ++i) w.run_frame(0.02);
  }
  // Which side of a contact hears it first is the backend's choice; what is heard is not.
  std::vector<std::string> heard() const {
    // Sorts a copy, so the log itself keeps the order in which the contacts arrived.
    auto v = log;
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_F(PhysicsFixture, ADynamicBallLandingOnTheSeaIsReportedOnceToBothObjects) {
  auto& sea = make("Sea", {0, 0, 0});
  sea.add<PlaneCollider>();
  auto& ball = make("Ball", {0, 3, 0});
  ball.add<SphereCollider>().radius = 0.5f;
  ball.add<Rigidbody>();
  w.settle_new_objects();
  // Long enough for the ball to drop and then lie on the sea for a while. The exact match below
  // therefore also proves that a lasting contact is not reported again on later frames.
  frames(100);
  EXPECT_EQ(heard(), (std::vector<std::string>{"Ball hit Sea", "Sea hit Ball"}));
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsFixture, AKinematicBodyMovedThroughATriggerIsReportedToTheTriggerAndTheBody) {
  auto& gate = make("Gate", {0, 0, 10});
  auto& box = gate.add<BoxCollider>();
  box.size = {10, 10, 1};
  box.is_trigger = true;
  auto& plane = make("Plane", {0, 0, 0});
  plane.add<BoxCollider>().size = {2, 1, 4};
  plane.add<Rigidbody>().is_kinematic = true;
  w.settle_new_objects();
  // The body advances one unit per frame. It is 4 long and the gate covers z 9.5 to 10.5, so they
  // overlap at z 8 to 12, five frames in a row, yet only one entry per side is expected.
  for (int i = 0; i < 20; ++i) {
    plane.transform().set_position({0, 0, i * 1.0f});
    frames(1);
  }
  EXPECT_EQ(heard(), (std::vector<std::string>{"Gate entered by Plane", "Plane entered by Gate"}));
}

// A crowd of bodies in one spot: which of them pair is what contact handling costs.
struct Crowd {
  const char* name;
  // Two kinematic bodies are expected to form no pair even when their masks allow it, which is
  // what the first case relies on with a mask of ~0u.
  bool kinematic;
  // The group is a bit and the mask holds the bits of the groups it may meet. Group 2 with mask
  // ~2u meets everything except its own kind.
  std::uint32_t group, mask;
};

// Test names and failures show the case by its name.
void PrintTo(const Crowd& c, std::ostream* os) { *os << c.name; }

class CrowdFixture : public PhysicsFixture, public ::testing::WithParamInterface<Crowd> {};

TEST_P(CrowdFixture, BodiesThatCannotCollideFormNoPairs) {
  const Crowd& c = GetParam();
  auto& ground = make("Ground", {0, 0, 0});
  ground.add<BoxCollider>().size = {100, 1, 100};
  constexpr int kBodies = 40;
  // A grid of 5 by 8 bodies 0.1 apart, each 2 wide, so they all overlap one another. Their
  // undersides are at 0.4 and the top of the ground at 0.5, so each also touches the ground.
  for (int i = 0; i < kBodies; ++i) {
    auto& o = make("Body" + std::to_string(i), {0.1f * static_cast<float>(i % 5), 0.9f, 0.1f * static_cast<float>(i / 5)});
    o.add<BoxCollider>().size = {2, 1, 2};
    auto& rb = o.add<Rigidbody>();
    rb.is_kinematic = c.kinematic;
    // Without gravity the dynamic case stays in place like the kinematic ones, and the pair count
    // depends on the filtering alone.
    rb.use_gravity = false;
    rb.collision_group = c.group;
    rb.collision_mask = c.mask;
  }
  w.settle_new_objects();
  frames(2);
  // If the crowd paired with itself there would be 40 * 39 / 2 = 780 more pairs. The log alone
  // could not show that, because pairs can cost time without producing a contact.
  EXPECT_EQ(physics->overlapping_pair_count(), kBodies) << "one pair per body: the one with the ground";
  const auto body_hits = std::count_if(log.begin(), log.end(), [](const std::string& l) {
    return l.rfind("Body", 0) == 0 && l.find("hit Body") != std::string::npos;
  });
  EXPECT_EQ(body_hits, 0) << "no contact between two bodies of the crowd";
  EXPECT_EQ(std::count(log.begin(), log.end(), "Ground hit Body7"), 1) << "every body still meets the ground";
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, CrowdFixture,
    ::testing::Values(Crowd{"KinematicBodies", true, 1, ~0u}, Crowd{"DynamicBodiesOfAGroupThatIgnoresItself", false, 2, ~2u},
                      Crowd{"KinematicBodiesOfAGroupThatIgnoresItself", true, 2, ~2u}),
    [](const auto& info) { return std::string(info.param.name); });

// A crowd (a group that ignores itself) is kept apart from the rest for finding pairs, so it
// must still meet everything outside it, be found by rays and blasts, and take a body back
// into the rest when its group changes.
TEST_F(PhysicsFixture, ACrowdStillMeetsWhatIsOutsideItAndRaysAndBlastsFindIt) {
  auto& ground = make("Ground", {0, 0, 0});
  ground.add<BoxCollider>().size = {100, 1, 100};
  // Covers x -3 to -1, exactly the width of Body0, and z -10 to 10. That length decides how far
  // Body0 must travel later to be outside it.
  auto& gate = make("Gate", {-2, 1, 0});
  auto& gate_box = gate.add<BoxCollider>();
  gate_box.size = {2, 2, 20};
  gate_box.is_trigger = true;
  constexpr int kBodies = 10;
  std::vector<GameObject*> body;
  for (int i = 0; i < kBodies; ++i) {
    // Even ones kinematic, odd ones dynamic; all overlapping one another and the ground.
    auto& o = make("Body" + std::to_string(i), {0.5f * static_cast<float>(i) - 2, 0.9f, 0});
    o.add<BoxCollider>().size = {2, 1, 2};
    auto& rb = o.add<Rigidbody>();
    rb.is_kinematic = i % 2 == 0;
    rb.use_gravity = false;
    rb.collision_group = 2;
    rb.collision_mask = ~2u;
    body.push_back(&o);
  }
  // A body of the default group and one of another crowd, each in the middle of the crowd.
  auto& player = make("Player", {0.5f, 3, 0});
  player.add<BoxCollider>().size = {1, 4, 1};
  player.add<Rigidbody>().use_gravity = false;
  auto& other = make("Other", {1.5f, 3, 0});
  other.add<BoxCollider>().size = {1, 4, 1};
  auto& other_rb = other.add<Rigidbody>();
  other_rb.use_gravity = false;
  other_rb.collision_group = 4;
  other_rb.collision_mask = ~4u;
  w.settle_new_objects();
  frames(2);

  const auto heard_line = [&](const std::string& l) { return std::count(log.begin(), log.end(), l); };
  for (int i = 0; i < kBodies; ++i) {
    const std::string name = "Body" + std::to_string(i);
    EXPECT_EQ(heard_line("Ground hit " + name), 1) << name;
    for (int k = 0; k < kBodies; ++k) EXPECT_EQ(heard_line(name + " hit Body" + std::to_string(k)), 0) << name;
  }
  EXPECT_EQ(heard_line("Gate entered by Body0"), 1);
  EXPECT_EQ(heard_line("Player hit Body5"), 1) << "the default group meets the crowd";
  EXPECT_EQ(heard_line("Other hit Body7"), 1) << "two crowds that may meet do";

  // At x -2.9 only Body0 is in the way, since Body1 begins at -2.5. The gate is there too, but as
  // a trigger it is passed over by default.
  auto hit = physics->raycast({-2.9f, 10, 0}, {0, -1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, body[0]);
  const auto caught = physics->overlap_sphere({-2, 0.9f, 0}, 0.3f);
  EXPECT_NE(std::find_if(caught.begin(), caught.end(), [&](Collider* c) { return &c->game_object() == body[0]; }),
            caught.end());

  // Out of the gate and back in: entered again.
  body[0]->transform().set_position({-2, 0.9f, 40});
  // At z 40 the body is well past the gate's end at 10 but still above the ground, which reaches
  // 50. Frames must run while it is away, or the departure would go unnoticed and the return would
  // not count as a new entry.
  frames(3);
  body[0]->transform().set_position({-2, 0.9f, 0});
  frames(2);
  EXPECT_EQ(heard_line("Gate entered by Body0"), 2);

  // Out of the crowd: it now meets its old neighbours.
  body[9]->get<Rigidbody>()->collision_group = 1;
  body[9]->get<Rigidbody>()->collision_mask = ~0u;
  // Lets the world take up the new group and mask before Body8 is moved onto Body9. Body8 keeps
  // its crowd settings, whose mask admits group 1, and Body9 is dynamic, so the two may now meet.
  frames(1);
  body[8]->transform().set_position(body[9]->transform().position());
  frames(2);
  // No such line existed before, as the loop above checked. Only a minimum is asked for because
  // Body9 may touch several old neighbours at once.
  EXPECT_GT(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("Body9 hit Body", 0) == 0; }), 0);
}

TEST_F(PhysicsFixture, ABodyWhoseMaskLeavesOutTheFixedGroupGoesThroughGroundAndTriggersUnheard) {
  auto& ground = make("Ground", {0, 0, 0});
  ground.add<BoxCollider>().size = {100, 1, 100};
  auto& gate = make("Gate", {0, 1, 0});
  auto& gate_box = gate.add<BoxCollider>();
  gate_box.size = {4, 4, 4};
  gate_box.is_trigger = true;
  auto& ghost = make("Ghost", {0, 0.9f, 0});
  ghost.add<BoxCollider>().size = {2, 1, 2};
  auto& ghost_rb = ghost.add<Rigidbody>();
  ghost_rb.is_kinematic = true;
  // Clears just the bit of the fixed group, to which the ground and the gate belong as colliders
  // without a body. The ghost overlaps both, so silence from them comes from the mask and not from
  // distance.
  ghost_rb.collision_mask = ~Rigidbody::kFixedGroup;
  auto& ball = make("Ball", {0, 0.9f, 0});
  ball.add<SphereCollider>();
  ball.add<Rigidbody>().use_gravity = false;
  w.settle_new_objects();
  frames(2);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find("Ghost") != std::string::npos; }),
            2)
      << "only the ball and the ghost hear each other";
  // The ball overlaps the ghost, the ground and the gate in the same spot. It shows that all three
  // are active and that only the ghost's own pairs with fixed things are left out.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Ball hit Ghost"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Ground hit Ball"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Gate entered by Ball"), 1);
}

TEST_F(PhysicsFixture, DynamicBodiesInTheDefaultGroupStillMeetEachOther) {
  auto& a = make("A", {0, 5, 0});
  a.add<BoxCollider>();
  a.add<Rigidbody>().use_gravity = false;
  auto& b = make("B", {0.5f, 5, 0});
  b.add<BoxCollider>();
  // One dynamic side is enough for a contact: A is dynamic here and B kinematic.
  b.add<Rigidbody>().is_kinematic = true;
  w.settle_new_objects();
  frames(2);
  EXPECT_EQ(heard(), (std::vector<std::string>{"A hit B", "B hit A"}));
}

TEST_F(PhysicsFixture, AColliderOnAChildOfABodyReportsToTheChildAndTheBody) {
  auto& ground = make("Ground", {0, 0, 0});
  ground.add<BoxCollider>().size = {50, 1, 50};
  auto& crate = make("Crate", {0, 3, 0});
  crate.add<Rigidbody>();
  auto& hull = make("Hull", {0, 3, 0});
  hull.set_parent(&crate);
  hull.add<BoxCollider>();
  w.settle_new_objects();
  frames(100);
  // The ground names the child that carries the collider, not the body. On the other side both the
  // child and the body hear the ground, which makes three lines rather than two.
  EXPECT_EQ(heard(), (std::vector<std::string>{"Crate hit Ground", "Ground hit Hull", "Hull hit Ground"}));
  // The ground is one and the crate the other: the hull's collider belongs to the crate's body and
  // adds no object of its own.
  EXPECT_EQ(physics->collision_object_count(), 2);
}

TEST_F(PhysicsFixture, TwoIdenticalRunsEndBitForBitTheSame) {
  // Builds a whole new world on each call, so nothing left from the first run can affect the
  // second. Heights, angles and masses differ per box, which makes the falls varied enough to
  // expose a difference in order or rounding.
  auto run = [] {
    World world;
    world.set_physics(std::make_unique<BulletPhysicsWorld>());
    world.create_object("Ground").add<TerrainCollider>(terrain(GameTerrain::Green));
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 12; ++i) {
      auto& o = world.create_object("Box" + std::to_string(i));
      const float h = terrain_height(terrain(GameTerrain::Green), i * 3.0f, i * 2.0f);
      o.transform().set_position({i * 3.0f, h + 5 + i * 1.5f, i * 2.0f});
      o.transform().set_euler_angles({i * 7.0f, i * 13.0f, 0});
      o.add<BoxCollider>().size = {1.5f, 1, 2};
      o.add<Rigidbody>().mass = 1 + i * 0.25f;
      boxes.push_back(&o);
    }
    world.settle_new_objects();
    for (int f = 0; f < 300; ++f) world.run_frame(1.0 / 60);
    std::vector<float> out;
    for (auto* b : boxes) {
      const glm::vec3 p = b->transform().position();
      const glm::quat q = b->transform().rotation();
      // Seven values per box, 84 in all. Index 1 is therefore the height of the first box, which
      // the last check uses.
      out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return out;
  };
  const auto first = run();
  const auto second = run();
  ASSERT_EQ(first.size(), second.size());
  // Compared without a tolerance on purpose: a difference in the last bit already means the runs
  // have diverged.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "value " << i;
  // They did fall and settle on the ground rather than stay where they started.
  EXPECT_LT(first[1], terrain_height(terrain(GameTerrain::Green), 0, 0) + 3);
}

TEST_F(PhysicsFixture, ARaycastFindsTheNearestSolidColliderAndSkipsTheShooterAndTriggers) {
  auto& shooter = make("Shooter", {0, 0, 0});
  shooter.add<BoxCollider>().size = {2, 2, 2};
  auto& mist = make("Mist", {0, 0, 10});
  auto& mist_box = mist.add<BoxCollider>();
  mist_box.size = {4, 4, 1};
  mist_box.is_trigger = true;
  auto& near_wall = make("Near", {0, 0, 20});
  near_wall.add<BoxCollider>().size = {4, 4, 2};
  auto& far_wall = make("Far", {0, 0, 40});
  far_wall.add<BoxCollider>().size = {4, 4, 2};
  w.settle_new_objects();

  // The ray starts inside the shooter, which is passed as the object to ignore. Mist at 9.5 is a
  // trigger and is skipped, so the near wall's face at z 19 is the first hit, with its normal
  // facing back along the ray.
  auto hit = physics->raycast({0, 0, 0}, {0, 0, 1}, 100, &shooter);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &near_wall);
  EXPECT_NEAR(hit->distance, 19, 0.05f);
  EXPECT_NEAR(hit->normal.z, -1, 1e-3f);

  auto with_triggers = physics->raycast({0, 0, 0}, {0, 0, 1}, 100, &shooter, true);
  ASSERT_TRUE(with_triggers);
  EXPECT_EQ(with_triggers->object, &mist);

  // With nobody to ignore and a start outside the box, the shooter is an ordinary target.
  auto own = physics->raycast({0, 0, -10}, {0, 0, 1}, 100);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->object, &shooter);

  // The near wall begins at 19, out of reach of a ray 15 long.
  EXPECT_FALSE(physics->raycast({0, 0, 0}, {0, 0, 1}, 15, &shooter));
  // A wall moved by its transform is found where it now stands, before any step.
  near_wall.transform().set_position({50, 0, 20});
  // No frame has run since the move, so the query itself has to bring the colliders up to date.
  auto moved = physics->raycast({0, 0, 0}, {0, 0, 1}, 100, &shooter);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->object, &far_wall);
  // Queries skip following the colliders when none moved: moves through a parent the wall was
  // given after it was registered, and through the rotation of a parent, still count.
  auto& carrier = w.create_object("Carrier");
  far_wall.set_parent(&carrier);
  EXPECT_EQ(physics->raycast({0, 0, 0}, {0, 0, 1}, 100, &shooter)->object, &far_wall) << "kept its place";
  carrier.transform().set_position({60, 0, 0});
  EXPECT_FALSE(physics->raycast({0, 0, 0}, {0, 0, 1}, 100, &shooter)) << "carried out of the ray's way";
  carrier.transform().set_position({0, 0, 0});
  // The carrier is back at the origin first, so the wall hangs 40 ahead on z and a quarter turn
  // about y swings it to x 40. The near wall, at x 50 and z 20, is clear of that ray.
  carrier.transform().rotate({0, 90, 0});
  auto turned = physics->raycast({0, 0, 0}, {1, 0, 0}, 100, &shooter);
  ASSERT_TRUE(turned) << "turned with its carrier onto the x axis";
  EXPECT_EQ(turned->object, &far_wall);
}

// Rounds fired inside a swarm: boxes that overlap along the ray, made far ones first, some
// bodies and some fixed. The nearest face the ray enters is hit; a box the ray starts inside
// cannot be hit.
TEST_F(PhysicsFixture, ARayThroughOverlappingBoxesHitsTheFirstOneItEntersAndNotTheOneItStartsIn) {
  std::vector<GameObject*> row;
  // Made from far to near, so a query that returned the first box created instead of the nearest
  // would fail.
  for (int i = 4; i >= 0; --i) {
    auto& o = make("Box" + std::to_string(i), {0, 0, 10.0f + 3.0f * static_cast<float>(i)});
    o.add<BoxCollider>().size = {4, 4, 4};
    if (i % 2 == 1) {
      auto& rb = o.add<Rigidbody>();
      rb.is_kinematic = true;
      rb.collision_group = 2;
      rb.collision_mask = ~2u;
    }
    // Inserting at the front undoes the reversed creation order: row[i] is Box i.
    row.insert(row.begin(), &o);
  }
  w.settle_new_objects();
  frames(1);
  struct Case {
    const char* what;
    float from_z;
    int hit;  // index in the row, -1 for none
    float distance;
  };
  // From z 11.5, for example, the ray starts inside Box0 (8 to 12) and Box1 (11 to 15), so it
  // first enters Box2 at 14, after 2.5.
  const Case cases[] = {
      // Box i spans z 8+3i to 12+3i.
      {"from in front", 0, 0, 8},
      {"from inside the first", 10, 1, 1},
      {"from inside the first two", 11.5f, 2, 2.5f},
      {"from inside the last", 22.5f, -1, 0},
  };
  for (const Case& c : cases) {
    const auto hit = physics->raycast({0, 0, c.from_z}, {0, 0, 1}, 30);
    if (c.hit < 0) {
      EXPECT_FALSE(hit) << c.what;
      continue;
    }
    ASSERT_TRUE(hit) << c.what;
    EXPECT_EQ(hit->object, row[static_cast<size_t>(c.hit)]) << c.what;
    EXPECT_NEAR(hit->distance, c.distance, 0.05f) << c.what;
  }
}

TEST_F(PhysicsFixture, AnOverlapSphereFindsEachColliderInReachOnceAndAnExplosionPushesBodiesAway) {
  auto& a = make("A", {3, 0, 0});
  a.add<SphereCollider>();
  a.add<Rigidbody>().use_gravity = false;
  auto& b = make("B", {-3, 0, 0});
  b.add<CapsuleCollider>();
  b.add<SphereCollider>().center = {0, 1, 0};
  auto& far = make("Far", {30, 0, 0});
  far.add<SphereCollider>();
  w.settle_new_objects();

  auto found = physics->overlap_sphere({0, 0, 0}, 5);
  // A counts once and B twice, once for each of its colliders, while Far at x 30 is out of reach.
  // The checks that follow also fix the order: A before B, as they were created.
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(&found[0]->game_object(), &a);
  EXPECT_EQ(&found[1]->game_object(), &b);
  EXPECT_EQ(&found[2]->game_object(), &b);

  // B's two colliders have no body and give null here, so only A is pushed.
  for (Collider* c : found)
    if (Rigidbody* rb = c->attached_rigidbody()) rb->add_explosion_force(200, {0, 0, 0}, 5, 3);
  frames(1);
  Rigidbody* rb = a.get<Rigidbody>();
  EXPECT_GT(rb->velocity().x, 0);
  EXPECT_GT(rb->velocity().y, 0);  // the upward modifier lifts as well as pushes
  EXPECT_GT(a.transform().position().x, 3);
}

// A base guard shrinks as the player closes in: its shape is rebuilt at the next step, where it
// stands, and a contact it is in is not heard a second time.
TEST_F(PhysicsFixture, AResizedOrRescaledColliderIsRebuiltAtTheNextStepAndKeepsItsContacts) {
  auto& ground = make("Ground", {0, 0, 0});
  ground.add<BoxCollider>().size = {10, 1, 10};
  auto& guard = make("Guard", {0, 1, 0});
  auto& box = guard.add<BoxCollider>();
  box.size = {2, 2, 2};
  guard.add<Rigidbody>().is_kinematic = true;
  w.settle_new_objects();
  frames(1);
  ASSERT_EQ(std::count(log.begin(), log.end(), "Ground hit Guard"), 1);

  // The size is a plain field and nothing is called to announce the change, so the step has to
  // notice it by itself.
  box.size = {6, 2, 2};
  frames(1);
  auto side = physics->raycast({10, 1, 0}, {-1, 0, 0}, 20);
  ASSERT_TRUE(side);
  EXPECT_EQ(side->object, &guard);
  // The ray starts at x 10 and the box now ends at x 3.
  EXPECT_NEAR(side->distance, 7, 0.05f) << "the box reaches out 3 m now";
  guard.transform().set_local_scale(glm::vec3(0.5f));
  ground.transform().set_local_scale({2, 1, 2});
  frames(1);
  side = physics->raycast({10, 1, 0}, {-1, 0, 0}, 20);
  ASSERT_TRUE(side);
  EXPECT_NEAR(side->distance, 8.5f, 0.05f) << "and 1.5 m at half the size";
  // At 8, 8 the ray would have missed the old ground, which reached only 5 out from its centre.
  auto down = physics->raycast({8, 5, 8}, {0, -1, 0}, 10);
  ASSERT_TRUE(down) << "the ground reaches 10 m out at twice its size";
  EXPECT_EQ(down->object, &ground);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Ground hit Guard"), 1) << "still the one contact";
}

TEST_F(PhysicsFixture, ADisabledColliderNoLongerCollidesAndADestroyedOneLeavesNoTrace) {
  auto& floor = make("Floor", {0, 0, 0});
  auto& floor_box = floor.add<BoxCollider>();
  floor_box.size = {20, 1, 20};
  auto& ball = make("Ball", {0, 3, 0});
  ball.add<SphereCollider>();
  ball.add<Rigidbody>();
  w.settle_new_objects();
  // Switched off after it was registered, so this covers removing a live collider and not merely
  // skipping one that was never added.
  floor_box.set_enabled(false);
  frames(60);
  EXPECT_TRUE(log.empty());
  EXPECT_LT(ball.transform().position().y, 0);
  w.destroy(&ball);
  frames(2);
  // The floor object still exists, but its disabled collider does not count, and the ball's body
  // went with the ball.
  EXPECT_EQ(physics->collision_object_count(), 0);
  EXPECT_FALSE(physics->raycast({0, 10, 0}, {0, -1, 0}, 100));
}

TEST_F(PhysicsFixture, ContactsQueuedByTheGameAreDispatchedWithTheNextStep) {
  auto& bullet = make("Bullet", {0, 0, 0});
  // Neither object has a collider, so the queued event is the only possible source of a contact.
  auto& tank = make("Tank", {0, 0, 5});
  w.settle_new_objects();
  ContactEvent e;
  e.a = &bullet;
  e.b = &tank;
  e.relative_speed = 500;
  physics->queue_contact(e);
  EXPECT_TRUE(log.empty());
  frames(1);
  // Compared unsorted, unlike the other contact lists: for a queued event side a hears first, then
  // side b.
  EXPECT_EQ(log, (std::vector<std::string>{"Bullet hit Tank", "Tank hit Bullet"}));
}

TEST_F(PhysicsFixture, VelocityChangesAndImpulsesActAtOnceAndForcesOverTheStep) {
  auto& o = make("Body", {0, 100, 0});
  o.add<SphereCollider>();
  auto& rb = o.add<Rigidbody>();
  rb.use_gravity = false;
  rb.mass = 2;
  w.settle_new_objects();
  rb.add_force({0, 0, 4}, ForceMode::VelocityChange);
  rb.add_force({2, 0, 0}, ForceMode::Impulse);
  // Read before any frame runs. The velocity change ignores mass and gives 4 on z, while the
  // impulse of 2 is divided by the mass of 2 and gives 1 on x.
  EXPECT_EQ(rb.velocity(), glm::vec3(1, 0, 4));
  rb.add_force({0, 100, 0});  // newtons for one 0.02 s step on 2 kg: +1 m/s
  frames(1);
  EXPECT_NEAR(rb.velocity().y, 1.0f, 1e-4f);
  EXPECT_NEAR(rb.velocity().z, 4.0f, 1e-4f);
  frames(1);
  EXPECT_NEAR(rb.velocity().y, 1.0f, 1e-4f);  // the force was used up by its step
}

}  // namespace
}  // namespace sky
