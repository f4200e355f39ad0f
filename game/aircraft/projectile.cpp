/*
 * Builds a round from a shot description, flies it by physics steps and ends it on a hit or when
 * its lifetime runs out. on_fixed_update counts down life, bends a missile's velocity toward its
 * target, then casts a ray along the step; a hit goes to impact, which deals the damage and
 * destroys the round. Both endings set spent_ first, so a further step on the same round does
 * nothing.
 */
#include "game/aircraft/projectile.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/aircraft/combat_effects.hpp"
#include "game/aircraft/explosion_effect.hpp"
#include "game/aircraft/hittable.hpp"
#include "game/content/meshes/game_mesh.hpp"

namespace sky {

GameObject& Projectile::launch(World& w, const ProjectileShot& s) {
  auto& o = w.create_object(s.missile ? "Missile" : "Bullet");
  o.set_tag(s.player_side ? kPlayerTag : kEnemyTag);
  o.transform().set_position(s.origin);
  o.transform().look_at(s.origin + s.direction);
  o.add<MeshRenderer>(s.missile ? mesh(GameMesh::Missile) : mesh(GameMesh::Bullet),
                      s.player_side ? glm::vec4(1, 0.9f, 0.5f, 1) : glm::vec4(1, 0.4f, 0.3f, 1));
  auto& p = o.add<Projectile>();
  glm::vec3 inherited(0.0f);
  if (s.owner)
    if (Rigidbody* rb = s.owner->get<Rigidbody>()) inherited = rb->velocity();
  // direction should have unit length, since any other length scales the speed.
  p.velocity = s.direction * s.speed + inherited;
  const float speed = std::max(1.0f, glm::length(p.velocity));
  // Inherited speed shortens the life so the range holds: 800 at 600 lasts 1.33 s, but with 200
  // more from the owner 1 s. The floor of 1 above avoids dividing by zero.
  p.life = s.range / speed;
  p.damage = s.damage;
  p.missile = s.missile;
  p.blast_radius = s.blast_radius;
  p.turn_rate = s.turn_rate;
  p.player_side = s.player_side;
  p.owner = s.owner;
  p.target = s.target;
  if (s.missile) add_smoke_trail(o);
  else add_tracer(o, s.player_side);
  return o;
}

void Projectile::on_fixed_update() {
  if (spent_) return;
  const float dt = time().delta_time();
  if (dt <= 0) return;
  life -= dt;
  if (life <= 0) {
    spent_ = true;
    leave_smoke_trail(game_object());
    world().destroy(&game_object());
    return;
  }
  Transform& t = transform();
  const glm::vec3 pos = t.position();
  if (GameObject* goal = target.get(); goal && missile) {
    // Turn the velocity toward the target by at most the turn rate.
    const float speed = glm::length(velocity);
    const glm::vec3 want = goal->transform().position() - pos;
    if (speed > 1e-3f && glm::length(want) > 1e-3f) {
      const glm::vec3 from = velocity / speed, to = glm::normalize(want);
      // Rounding can push the dot product just past 1, where acos gives NaN.
      const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
      const float max_turn = glm::radians(turn_rate) * dt;
      // The share of the angle allowed in this step: 90 degrees a second over 0.02 s is 1.8
      // degrees, so a target 18 degrees off gives f = 0.1.
      const float f = angle > 1e-5f ? std::min(1.0f, max_turn / angle) : 1.0f;
      glm::vec3 dir = glm::normalize(from * (1 - f) + to * f);
      // Opposite directions can cancel to a zero vector, whose normalised form is NaN; the round
      // then keeps its heading.
      if (!std::isfinite(dir.x)) dir = from;
      velocity = dir * speed;
    }
  }
  const glm::vec3 step = velocity * dt;
  const float len = glm::length(step);
  if (PhysicsWorld* physics = world().physics(); physics && len > 0) {
    if (auto hit = physics->raycast(pos, step, len, owner.get())) {
      t.set_position(hit->point);
      impact(hit->object, hit->point);
      return;
    }
  }
  t.set_position(pos + step);
  // The round already stands at pos + step, so it looks one step further on to face along its
  // flight.
  if (len > 0) t.look_at(pos + step * 2.0f);
  travelled_ += len;
  tracer_follow(game_object(), pos + step, velocity, travelled_);
}

void Projectile::impact(GameObject* hit_object, glm::vec3 point) {
  spent_ = true;
  Hit hit;
  hit.round = &game_object();
  hit.attacker = owner.get();
  hit.damage = damage;
  hit.player_side = player_side;
  Hittable* struck = hittable_of(hit_object);
  if (struck) struck->take_hit(hit);
  if (blast_radius > 0) {
    if (PhysicsWorld* physics = world().physics()) {
      std::vector<Hittable*> caught;
      for (Collider* c : physics->overlap_sphere(point, blast_radius, false)) {
        if (Rigidbody* rb = c->attached_rigidbody()) rb->add_explosion_force(blast_power, point, blast_radius, 3);
        Hittable* h = hittable_of(&c->game_object());
        // A hittable with several colliders turns up several times but takes one blast, and the
        // one struck directly has already had full damage. The push above comes before this check,
        // so it applies for each collider.
        if (!h || h == struck || std::find(caught.begin(), caught.end(), h) != caught.end()) continue;
        caught.push_back(h);
        const float dist = glm::length(h->transform().position() - point);
        const float share = std::clamp(1.0f - dist / blast_radius, 0.0f, 1.0f);
        // Distance is measured to the object's position, not its collider, so a large object can
        // touch the sphere and still get no share.
        if (share <= 0) continue;
        Hit blast = hit;
        // Half the damage at the centre, fading to none at the edge: damage 10 at half the radius
        // is 10 * 0.5 * 0.5 = 2.5, rounded up to 3.
        blast.damage = static_cast<int>(std::ceil(damage * 0.5f * share));
        blast.splash = true;
        h->take_hit(blast);
      }
    }
    spawn_explosion(world(), point, 1.0f);
  } else {
    impact_sparks(world(), point);
  }
  leave_smoke_trail(game_object());
  world().destroy(&game_object());
}

}  // namespace sky
