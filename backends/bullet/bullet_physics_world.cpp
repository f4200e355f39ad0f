#include "backends/bullet/bullet_physics_world.hpp"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "backends/bullet/bullet_entry.hpp"
#include "backends/bullet/crowd_broadphase.hpp"
#include "backends/bullet/ordered_ray_test.hpp"
#include "backends/bullet/query_callbacks.hpp"

namespace sky {

// The backend's conversions, shapes and per-object records (bullet_entry.hpp).
using namespace bullet;

namespace {
// Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms (4.4 MiB, made at
// start). A level has a few dozen bodies and far fewer touching pairs; past the pool Bullet
// allocates further ones one by one, so a busier scene still works.
btDefaultCollisionConstructionInfo small_pools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

// Bodies of a group that never meets itself (the enemy aircraft) share a tree of their own in the
// broadphase, one tree for each group and mask, so a swarm of them costs no pair finding among
// themselves.
std::uint64_t crowd_key(const btCollisionObject& o) {
  const auto* e = static_cast<const Entry*>(o.getUserPointer());
  if (!e || e->kind != Entry::Kind::Body || e->inert || (e->group & e->mask)) return 0;
  return std::uint64_t{e->group} << 32 | e->mask;
}

bool crowds_may_meet(std::uint64_t a, std::uint64_t b) {
  const auto group = [](std::uint64_t k) { return static_cast<std::uint32_t>(k >> 32); };
  const auto mask = [](std::uint64_t k) { return static_cast<std::uint32_t>(k); };
  return (group(a) & mask(b)) && (group(b) & mask(a));
}

}  // namespace

struct BulletPhysicsWorld::Impl {
  GroupFilter filter;  // outlives the world that calls it
  btDefaultCollisionConfiguration config{small_pools()};
  btCollisionDispatcher dispatcher{&config};
  CrowdBroadphase broadphase{crowd_key, crowds_may_meet};
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  glm::vec3 gravity{0, -9.81f, 0};

  struct Reg {
    Collider* c;
    Ref<Collider> ref;
    bool trigger;
  };
  std::vector<Reg> colliders;
  std::vector<std::pair<Rigidbody*, Ref<Rigidbody>>> bodies;
  bool dirty = false;
  // Transform::watched_changes() when the poses were last followed: a query with nothing moved
  // since skips going through every entry.
  std::uint64_t poses_followed_at = ~std::uint64_t{0};
  std::vector<std::unique_ptr<Entry>> entries;
  std::unordered_map<Rigidbody*, Entry*> body_entries;
  std::unordered_map<Collider*, Entry*> fixed_entries;
  PairSet touching;
  OrderedRayTest ray_test;

  Impl() {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(bt(gravity));
    // Same order of solving every run: no randomised constraint order.
    world.getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
  }

  ~Impl() {
    for (auto& e : entries) remove_from_world(*e);
    entries.clear();
  }

  void remove_from_world(Entry& e) {
    // Takes the object out of the world but does not free it. Bodies need their own call because
    // the dynamics world lists them separately from plain collision objects.
    if (!e.object) return;
    if (e.kind == Entry::Kind::Body) world.removeRigidBody(e.body());
    else world.removeCollisionObject(e.object.get());
  }

  // --- structure: which collider belongs to which Bullet object -------------------------------

  // Registrations are taken at once; a collider turned into a trigger or back is seen at the
  // next step, as a changed shape is: looking through every collider before each of a frame's
  // hundreds of queries cost a big fight the square of its size.
  void sync_structure(bool for_query) {
    if (!for_query)
      for (auto& r : colliders)
        if (Collider* c = r.ref.get(); c && c->is_trigger != r.trigger) {
          r.trigger = c->is_trigger;
          dirty = true;
        }
    if (!dirty) return;
    dirty = false;
    std::erase_if(colliders, [](const Reg& r) { return !r.ref; });
    std::erase_if(bodies, [](const auto& b) { return !b.second; });

    std::unordered_map<Rigidbody*, size_t> body_index;
    std::vector<std::vector<Collider*>> wanted(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) body_index[bodies[i].first] = i;
    std::vector<Collider*> fixed;
    for (auto& r : colliders) {
      Collider* c = r.c;
      size_t owner = SIZE_MAX;
      if (!c->is_trigger && !always_fixed(c->shape()))
        for (GameObject* o = &c->game_object(); o && owner == SIZE_MAX; o = o->parent())
          if (Rigidbody* rb = o->get<Rigidbody>())
            if (auto it = body_index.find(rb); it != body_index.end()) owner = it->second;
      if (owner != SIZE_MAX) wanted[owner].push_back(c);
      else fixed.push_back(c);
    }

    // Drop Bullet objects whose component went away or whose make-up changed.
    std::unordered_set<Entry*> keep;
    for (size_t i = 0; i < bodies.size(); ++i) {
      auto it = body_entries.find(bodies[i].first);
      if (it == body_entries.end()) continue;
      Entry* e = it->second;
      bool same = e->slots.size() == wanted[i].size() && e->rb_ref;
      for (size_t k = 0; same && k < wanted[i].size(); ++k) same = e->slots[k].collider == wanted[i][k] && e->slots[k].ref;
      if (same) keep.insert(e);
    }
    for (Collider* c : fixed) {
      auto it = fixed_entries.find(c);
      if (it == fixed_entries.end()) continue;
      Entry* e = it->second;
      const bool kind_ok = (e->kind == Entry::Kind::Trigger) == c->is_trigger;
      if (kind_ok && e->slots[0].ref) keep.insert(e);
    }
    std::vector<std::unique_ptr<Entry>> kept;
    for (auto& e : entries) {
      if (keep.count(e.get())) kept.push_back(std::move(e));
      else remove_from_world(*e);
    }
    entries = std::move(kept);
    body_entries.clear();
    fixed_entries.clear();
    for (auto& e : entries) {
      if (e->kind == Entry::Kind::Body) body_entries[e->rb] = e.get();
      else fixed_entries[e->slots[0].collider] = e.get();
    }

    for (size_t i = 0; i < bodies.size(); ++i)
      if (!body_entries.count(bodies[i].first)) create_body(bodies[i].first, wanted[i]);
    for (Collider* c : fixed)
      if (!fixed_entries.count(c)) create_fixed(c);
  }

  Slot make_slot(Collider* c) {
    Slot s;
    s.collider = c;
    s.ref = c;
    s.desc = c->shape();
    s.scale = world_scale(c->game_object());
    s.trigger = c->is_trigger;
    s.local.setIdentity();
    c->game_object().transform().watch();
    return s;
  }

  // Pose of the shape's centre as seen from the owner: the world offset turned back by the owner's
  // rotation. With no rotation and scale 1, an owner at (10,0,0) and a collider at (12,0,0) with
  // centre (0,1,0) give (2,1,0).
  btTransform slot_local(const Slot& s, const GameObject& owner) const {
    const Transform& ct = s.collider->game_object().transform();
    const glm::quat owner_rot = owner.transform().rotation();
    const glm::quat inv = glm::inverse(owner_rot);
    const glm::vec3 pos = ct.position() + ct.rotation() * (s.desc.center * s.scale) - owner.transform().position();
    btTransform t;
    t.setOrigin(bt(inv * pos));
    t.setRotation(bt(glm::normalize(inv * ct.rotation())));
    return t;
  }

  void build_body_shape(Entry& e) {
    e.shapes.clear();
    e.heights.clear();
    e.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(e.slots.size()));
    // Children are added in slot order, so Bullet's child index is also the slot index; slot_at
    // and updateChildTransform depend on that.
    for (auto& s : e.slots) {
      e.heights.emplace_back();
      e.shapes.push_back(make_shape(s.desc, s.scale, e.heights.back()));
      s.local = slot_local(s, *e.owner);
      e.compound->addChildShape(s.local, e.shapes.back().get());
    }
  }

  void configure_body(Entry& e) {
    btRigidBody* b = e.body();
    e.kinematic = e.rb->is_kinematic;
    // Bullet reads mass 0 as immovable, so a dynamic body gets at least 0.001 and only a kinematic
    // one is given 0 below.
    e.mass = std::max(1e-3f, e.rb->mass);
    e.group = e.rb->collision_group;
    e.mask = e.rb->collision_mask;
    btCollisionShape* shape = b->getCollisionShape();
    btVector3 inertia(0, 0, 0);
    if (!e.kinematic) shape->calculateLocalInertia(e.mass, inertia);
    b->setMassProps(e.kinematic ? 0 : e.mass, inertia);
    b->updateInertiaTensor();
    // The flag is cleared first, so a body that turns from kinematic back to dynamic loses it.
    int flags = b->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (e.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b->setCollisionFlags(flags);
    // Bodies never fall asleep: apply_dynamics sets velocities directly, and that alone would not
    // wake a sleeping one.
    b->setActivationState(DISABLE_DEACTIVATION);
  }

  void add_body_to_world(Entry& e) {
    int group = e.kinematic ? kKinematic : kDynamic;
    int mask = e.kinematic ? kKinematicMask : kDynamicMask;
    // A body without colliders still moves, but with mask 0 it forms no pairs.
    if (e.inert) group = kInert, mask = 0;
    world.addRigidBody(e.body(), group, mask);
    // The world sets its own gravity on dynamic bodies as they are added; ours follows the flag.
    e.body()->setGravity(e.rb->use_gravity && !e.kinematic ? bt(gravity) : btVector3(0, 0, 0));
  }

  void create_body(Rigidbody* rb, const std::vector<Collider*>& cols) {
    auto e = std::make_unique<Entry>();
    e->kind = Entry::Kind::Body;
    e->rb = rb;
    e->rb_ref = rb;
    e->owner = &rb->game_object();
    e->owner_ref = e->owner;
    e->owner->transform().watch();
    for (Collider* c : cols) e->slots.push_back(make_slot(c));
    btCollisionShape* shape;
    if (e->slots.empty()) {
      e->placeholder = std::make_unique<btSphereShape>(0.1f);
      e->inert = true;
      shape = e->placeholder.get();
    } else {
      build_body_shape(*e);
      shape = e->compound.get();
    }
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape);
    e->object = std::make_unique<btRigidBody>(info);
    e->object->setUserPointer(e.get());
    e->last_pos = e->owner->transform().position();
    e->last_rot = e->owner->transform().rotation();
    btTransform t;
    t.setOrigin(bt(e->last_pos));
    t.setRotation(bt(e->last_rot));
    e->body()->setWorldTransform(t);
    e->body()->setInterpolationWorldTransform(t);
    configure_body(*e);
    add_body_to_world(*e);
    body_entries[rb] = e.get();
    entries.push_back(std::move(e));
  }

  // Puts a fixed collider or trigger at its object's pose. Terrain is placed from its heights
  // alone and ignores the object's transform.
  void place_fixed(Entry& e) {
    const Slot& s = e.slots[0];
    btTransform t;
    t.setIdentity();
    if (s.desc.kind == ShapeKind::Terrain) {
      // Bullet centres a height field on the middle of its height range.
      const auto& h = e.heights[0];
      const auto [lo, hi] = std::minmax_element(h.begin(), h.end());
      // A flat field is given a height range of 0.001 instead of zero. Heights from 10 to 50 put
      // the origin at y = 30. The samples must not be empty, as both ends are dereferenced.
      const float top = *hi - *lo < 1e-3f ? *lo + 1e-3f : *hi;
      t.setOrigin(btVector3(0, (*lo + top) * 0.5f, 0));
    } else {
      t = fixed_pose(s, *e.owner);
    }
    e.object->setWorldTransform(t);
    e.object->setInterpolationWorldTransform(t);
  }

  void add_fixed_to_world(Entry& e) {
    if (e.kind == Entry::Kind::Trigger) world.addCollisionObject(e.object.get(), kTrigger, kTriggerMask);
    else world.addCollisionObject(e.object.get(), kStatic, kStaticMask);
  }

  void create_fixed(Collider* c) {
    auto e = std::make_unique<Entry>();
    e->kind = c->is_trigger ? Entry::Kind::Trigger : Entry::Kind::Fixed;
    e->group = Rigidbody::kFixedGroup;
    e->owner = &c->game_object();
    e->owner_ref = e->owner;
    e->slots.push_back(make_slot(c));
    e->heights.emplace_back();
    e->shapes.push_back(make_shape(e->slots[0].desc, e->slots[0].scale, e->heights.back()));
    e->object = std::make_unique<btCollisionObject>();
    e->object->setCollisionShape(e->shapes[0].get());
    e->object->setUserPointer(e.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (e->kind == Entry::Kind::Trigger)
      flags = btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT;
    e->object->setCollisionFlags(flags);
    e->object->setActivationState(DISABLE_DEACTIVATION);
    place_fixed(*e);
    add_fixed_to_world(*e);
    fixed_entries[c] = e.get();
    entries.push_back(std::move(e));
  }

  // --- poses and shapes, before a step and before queries -------------------------------------

  // Rebuilds what changed shape; follows transforms the game moved. Returns false for an entry
  // that must be rebuilt (its shape description or scale changed).
  bool shapes_current(const Entry& e) const {
    for (const auto& s : e.slots) {
      const Collider* c = s.ref.get();
      if (!c || !(c->shape() == s.desc)) return false;
      // A scale easing toward its goal rebuilds the shape only once it has moved noticeably.
      const glm::vec3 d = glm::abs(world_scale(c->game_object()) - s.scale);
      // The tolerance is a thousandth of the largest scale axis: at scale 2 a change above 0.002
      // rebuilds. The inner floor keeps it from shrinking to nothing for a scale near zero.
      if (std::max({d.x, d.y, d.z}) > 1e-3f * std::max({s.scale.x, s.scale.y, s.scale.z, 1e-3f})) return false;
    }
    return true;
  }

  static bool colliders_alive(const Entry& e) {
    return std::all_of(e.slots.begin(), e.slots.end(), [](const Slot& s) { return static_cast<bool>(s.ref); });
  }

  // Same make-up, new shape (a collider resized, or its object's scale easing on): rebuilt in
  // place, without going through the rest of the world again (a base guard shrinking as the
  // player closes in did that every step). The body's state lives in its component.
  void rebuild_shape(Entry& e) {
    remove_from_world(e);
    for (auto& sl : e.slots) {
      sl.desc = sl.collider->shape();
      sl.scale = world_scale(sl.collider->game_object());
    }
    if (e.kind == Entry::Kind::Body) {
      build_body_shape(e);
      e.body()->setCollisionShape(e.compound.get());
      configure_body(e);
      add_body_to_world(e);
      return;
    }
    e.heights.assign(1, {});
    e.shapes.clear();
    e.shapes.push_back(make_shape(e.slots[0].desc, e.slots[0].scale, e.heights[0]));
    e.object->setCollisionShape(e.shapes[0].get());
    place_fixed(e);
    add_fixed_to_world(e);
  }

  void sync_poses(bool for_query) {
    if (for_query && poses_followed_at == Transform::watched_changes()) return;
    bool rebuilt = false;
    for (auto& e : entries) {
      if (!e->owner_ref) continue;
      // Shapes are rebuilt at steps only: a query between steps uses the shapes of the last one.
      if (!for_query && !shapes_current(*e)) {
        if (colliders_alive(*e)) {
          rebuild_shape(*e);
        } else {
          // A collider went away unregistered: the make-up is taken afresh.
          if (e->kind == Entry::Kind::Body) body_entries.erase(e->rb);
          else fixed_entries.erase(e->slots[0].collider);
          rebuilt = true;
          continue;
        }
      }
      if (e->kind == Entry::Kind::Body) sync_body_pose(*e, for_query);
      else {
        const btTransform before = e->object->getWorldTransform();
        if (e->slots[0].desc.kind != ShapeKind::Terrain) place_fixed(*e);
        if (!same_transform(before, e->object->getWorldTransform())) world.updateSingleAabb(e->object.get());
      }
    }
    if (rebuilt) {
      std::vector<std::unique_ptr<Entry>> kept;
      for (auto& e : entries) {
        const bool listed = e->kind == Entry::Kind::Body ? body_entries.count(e->rb) > 0
                                                          : fixed_entries.count(e->slots[0].collider) > 0;
        if (listed) kept.push_back(std::move(e));
        else remove_from_world(*e);
      }
      entries = std::move(kept);
      dirty = true;
      sync_structure(false);
    }
    poses_followed_at = Transform::watched_changes();
  }

  void sync_body_pose(Entry& e, bool for_query) {
    btRigidBody* b = e.body();
    const glm::vec3 pos = e.owner->transform().position();
    const glm::quat rot = e.owner->transform().rotation();
    // last_pos and last_rot hold what read_back wrote to the transform, so a difference means the
    // game moved the object, not Bullet.
    if (pos != e.last_pos || rot != e.last_rot) {
      btTransform t;
      t.setOrigin(bt(pos));
      t.setRotation(bt(rot));
      b->setWorldTransform(t);
      // For a kinematic body the old interpolation transform is left in place, because the gap to
      // the new pose is what gives it a velocity.
      if (!e.kinematic) b->setInterpolationWorldTransform(t);
      if (for_query) world.updateSingleAabb(b);
      e.last_pos = pos;
      e.last_rot = rot;
    }
    if (e.compound) {
      bool moved = false;
      for (size_t i = 0; i < e.slots.size(); ++i) {
        // A collider on the body's own object keeps its centre offset: nothing to follow.
        if (e.slots[i].collider == nullptr || &e.slots[i].collider->game_object() == e.owner) continue;
        const btTransform local = slot_local(e.slots[i], *e.owner);
        if (!same_transform(local, e.slots[i].local)) {
          e.slots[i].local = local;
          // The false puts off the compound's bounds, which are recalculated once after all
          // children have moved.
          e.compound->updateChildTransform(static_cast<int>(i), local, false);
          moved = true;
        }
      }
      if (moved) {
        e.compound->recalculateLocalAabb();
        if (for_query) world.updateSingleAabb(b);
      }
    }
  }

  // Hands the components' settings, velocities and pending forces to Bullet. The component is the
  // master copy: whatever the game set since the last step replaces Bullet's own value.
  void apply_dynamics(float dt) {
    for (auto& e : entries) {
      if (e->kind != Entry::Kind::Body || !e->rb_ref) continue;
      Rigidbody* rb = e->rb;
      btRigidBody* b = e->body();
      if (rb->is_kinematic != e->kinematic || std::max(1e-3f, rb->mass) != e->mass || rb->collision_group != e->group ||
          rb->collision_mask != e->mask) {
        // Broadphase group and mask are fixed when a body is added, so a change of kind, mass or
        // game group takes it out, sets it up again and puts it back, which also has the pairs
        // filtered anew.
        world.removeRigidBody(b);
        configure_body(*e);
        add_body_to_world(*e);
      }
      // Kinematic bodies follow their transform; Bullet derives their velocity from the move.
      if (e->kinematic) continue;
      b->setGravity(rb->use_gravity ? bt(gravity) : btVector3(0, 0, 0));
      // Bullet's damping is a fraction from 0 to 1, so larger drag values count as 1.
      b->setDamping(std::clamp(rb->drag, 0.0f, 1.0f), std::clamp(rb->angular_drag, 0.0f, 1.0f));
      b->setAngularFactor(rb->freeze_rotation ? 0.0f : 1.0f);
      b->setLinearVelocity(bt(rb->velocity()));
      b->setAngularVelocity(rb->freeze_rotation ? btVector3(0, 0, 0) : bt(rb->angular_velocity()));
      b->applyCentralForce(bt(rb->pending_force()));
      if (!rb->freeze_rotation) b->applyTorque(bt(rb->pending_torque()));
    }
  }

  void read_back() {
    for (auto& e : entries) {
      if (e->kind != Entry::Kind::Body || !e->rb_ref) continue;
      Rigidbody* rb = e->rb;
      // Cleared for kinematic bodies too, so that forces given to one do not pile up and burst out
      // when it turns dynamic.
      rb->clear_pending();
      if (e->kinematic || !e->owner_ref) continue;
      const btRigidBody* b = e->body();
      const btTransform& t = b->getWorldTransform();
      Transform& tr = e->owner->transform();
      tr.set_position(gl(t.getOrigin()));
      // A body that may not turn keeps the rotation the game gave it, bit for bit (Bullet keeps
      // a matrix, and the quaternion read back from it differs in the last bits).
      if (!rb->freeze_rotation) tr.set_rotation(gl(t.getRotation()));
      // Remember what the transform reads back (parents may round it), so only a real move by
      // the game counts as a teleport next step.
      e->last_pos = tr.position();
      e->last_rot = tr.rotation();
      rb->set_velocity(gl(b->getLinearVelocity()));
      rb->set_angular_velocity(gl(b->getAngularVelocity()));
    }
  }

  // --- contacts ------------------------------------------------------------------------------

  static GameObject* body_object(const Entry* e) { return e->kind == Entry::Kind::Body ? e->owner_ref.get() : nullptr; }

  // Returns one event for each collider pair that touches now and did not after the previous step.
  // Run it once per step, since it replaces the remembered set.
  std::vector<ContactEvent> gather_contacts() {
    std::vector<ContactEvent> events;
    PairSet now;
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const auto* e0 = static_cast<const Entry*>(m->getBody0()->getUserPointer());
      const auto* e1 = static_cast<const Entry*>(m->getBody1()->getUserPointer());
      if (!e0 || !e1) continue;
      for (int k = 0; k < m->getNumContacts(); ++k) {
        const btManifoldPoint& p = m->getContactPoint(k);
        if (p.getDistance() > kTouching) continue;
        // For a compound the index in the contact point is the child hit, which picks the slot;
        // slot_at ignores it for fixed objects, where it may mean something else.
        const Slot* s0 = e0->slot_at(p.m_index0);
        const Slot* s1 = e1->slot_at(p.m_index1);
        if (!s0 || !s1 || !s0->ref || !s1->ref) continue;
        const std::uint64_t a = s0->collider->serial(), b = s1->collider->serial();
        // The smaller serial goes first, so (7,3) and (3,7) are one pair whichever way round
        // Bullet lists the bodies.
        const auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
        // The insert has to come first: a lasting contact must enter `now` even though it is not
        // reported, or it would count as new next step. It also folds several contact points of
        // one pair into a single event.
        if (!now.insert(key).second || touching.count(key)) continue;
        ContactEvent ev;
        ev.a = &s0->collider->game_object();
        ev.b = &s1->collider->game_object();
        ev.a_body = body_object(e0);
        ev.b_body = body_object(e1);
        ev.trigger = s0->trigger || s1->trigger;
        // Only Body entries hold a btRigidBody, so body() must not be called for the others; they
        // count as standing still.
        const btVector3 v0 = e0->kind == Entry::Kind::Body ? e0->body()->getLinearVelocity() : btVector3(0, 0, 0);
        const btVector3 v1 = e1->kind == Entry::Kind::Body ? e1->body()->getLinearVelocity() : btVector3(0, 0, 0);
        // The full difference of the velocities left after the step, not just the part along the
        // contact normal.
        ev.relative_speed = (v0 - v1).length();
        events.push_back(std::move(ev));
      }
    }
    // A pair that parts for even one step drops out here and is reported again when it meets anew.
    touching = std::move(now);
    return events;
  }
};

BulletPhysicsWorld::BulletPhysicsWorld() : impl_(std::make_unique<Impl>()) {}
BulletPhysicsWorld::~BulletPhysicsWorld() = default;

void BulletPhysicsWorld::add_collider(Collider& c) {
  // The same address with a dead ref is a former component, so the new one is still registered.
  for (auto& r : impl_->colliders)
    if (r.c == &c && r.ref) return;
  impl_->colliders.push_back({&c, &c, c.is_trigger});
  impl_->dirty = true;
}

void BulletPhysicsWorld::remove_collider(Collider& c) {
  std::erase_if(impl_->colliders, [&](const Impl::Reg& r) { return r.c == &c; });
  // The Bullet object stays in the world until the next sync, which step and the queries run
  // before using it.
  impl_->dirty = true;
}

void BulletPhysicsWorld::add_rigidbody(Rigidbody& rb) {
  for (auto& b : impl_->bodies)
    if (b.first == &rb && b.second) return;
  impl_->bodies.push_back({&rb, &rb});
  impl_->dirty = true;
}

void BulletPhysicsWorld::remove_rigidbody(Rigidbody& rb) {
  // Its colliders stay registered: at the next sync they join a rigidbody further up, if there is
  // one, or become fixed.
  std::erase_if(impl_->bodies, [&](const auto& b) { return b.first == &rb; });
  impl_->dirty = true;
}

void BulletPhysicsWorld::step(float dt) {
  Impl& m = *impl_;
  m.sync_structure(false);
  m.sync_poses(false);
  m.apply_dynamics(dt);
  m.world.stepSimulation(dt, 0);
  m.read_back();
  std::vector<ContactEvent> found = m.gather_contacts();
  dispatch(found);
}

std::optional<RaycastHit> BulletPhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float max_distance,
                                                      const GameObject* ignore, bool hit_triggers) {
  Impl& m = *impl_;
  const float len = glm::length(direction);
  if (len < 1e-9f || !(max_distance > 0)) return std::nullopt;
  m.sync_structure(true);
  m.sync_poses(true);
  const glm::vec3 dir = direction / len;
  const btVector3 from = bt(origin), to = bt(origin + dir * max_distance);

  NearestRayHit cb(from, to);
  cb.ignore = ignore;
  cb.triggers = hit_triggers;
  m.ray_test.run(m.world, from, to, cb);
  if (!cb.hasHit()) return std::nullopt;
  const Entry* e = entry_of(cb.m_collisionObject);
  const Slot* s = e ? e->slot_at(cb.child) : nullptr;
  if (!s || !s->ref) return std::nullopt;
  RaycastHit hit;
  hit.collider = s->collider;
  hit.object = &s->collider->game_object();
  hit.rigidbody = e->kind == Entry::Kind::Body ? e->rb : nullptr;
  hit.point = gl(cb.m_hitPointWorld);
  hit.normal = gl(cb.m_hitNormalWorld);
  hit.distance = cb.m_closestHitFraction * max_distance;
  return hit;
}

std::vector<Collider*> BulletPhysicsWorld::overlap_sphere(glm::vec3 centre, float radius, bool hit_triggers) {
  Impl& m = *impl_;
  std::vector<Collider*> out;
  if (!(radius > 0)) return out;
  m.sync_structure(true);
  m.sync_poses(true);
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  btTransform t;
  t.setIdentity();
  t.setOrigin(bt(centre));
  probe.setWorldTransform(t);

  TouchingProbe cb;
  cb.probe = &probe;
  cb.triggers = hit_triggers;
  cb.out = &out;
  m.world.contactTest(&probe, cb);
  std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
  return out;
}

glm::vec3 BulletPhysicsWorld::gravity() const { return impl_->gravity; }

void BulletPhysicsWorld::set_gravity(glm::vec3 g) {
  impl_->gravity = g;
  // Bullet passes this on to its bodies without regard to use_gravity; apply_dynamics sets each
  // dynamic body by its flag again before the next step.
  impl_->world.setGravity(bt(g));
}

int BulletPhysicsWorld::collision_object_count() {
  impl_->sync_structure(false);
  return impl_->world.getNumCollisionObjects();
}

int BulletPhysicsWorld::overlapping_pair_count() const {
  // Does not sync: this is Bullet's pair cache as it stands.
  return impl_->world.getPairCache()->getNumOverlappingPairs();
}

}  // namespace sky
