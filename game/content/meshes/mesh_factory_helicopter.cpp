// The attack helicopters: one parametric airframe (fuselage, canopy, engines, tail, wings, gear)
// dressed differently for each hangar slot and for the enemy, plus their rotors.
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "game/content/meshes/mesh_builder.hpp"
#include "game/content/meshes/mesh_factory.hpp"

namespace sky {
namespace {

enum class Canopy { Tandem, Bubble, Wide };
enum class Gear { Skids, Wheels };

struct HeliStyle {
  glm::vec3 body, accent, dark, glass;
  float nose_z = 5.0f;       // tip of the nose
  float width = 0.95f;       // fuselage half width at its widest
  float height = 1.1f;       // fuselage half height at its widest
  Canopy canopy = Canopy::Tandem;
  Gear gear = Gear::Wheels;
  float wing_span = 2.3f;    // half span of the stub wings (0: none)
  int pods = 1;              // weapon pods under each wing
  bool fenestron = false;    // shrouded tail fan instead of an open tail rotor
  bool angular = false;      // faceted, 4-sided sections
  bool twin_fins = false;    // end plates on the tail plane
  int sides = 8;
};

HeliStyle style_for(GameMesh id) {
  HeliStyle s;
  switch (id) {
    case GameMesh::Player0Body:  // gunship: olive, tandem seats, chin gun, stub wings with pods
      s.body = {0.36f, 0.42f, 0.24f};
      s.accent = {0.85f, 0.70f, 0.20f};
      s.dark = {0.16f, 0.17f, 0.15f};
      s.glass = {0.20f, 0.32f, 0.42f};
      break;
    case GameMesh::Player1Body:  // scout: blue and white, bubble canopy, skids
      s.body = {0.20f, 0.38f, 0.72f};
      s.accent = {0.92f, 0.92f, 0.94f};
      s.dark = {0.14f, 0.15f, 0.18f};
      s.glass = {0.30f, 0.46f, 0.55f};
      s.nose_z = 3.5f;
      s.width = 0.85f;
      s.height = 1.0f;
      s.canopy = Canopy::Bubble;
      s.gear = Gear::Skids;
      s.wing_span = 1.6f;
      break;
    case GameMesh::Player2Body:  // heavy: dark grey, wide cabin, long wings, two pods a side
      s.body = {0.34f, 0.36f, 0.38f};
      s.accent = {0.80f, 0.30f, 0.18f};
      s.dark = {0.13f, 0.13f, 0.14f};
      s.glass = {0.22f, 0.30f, 0.38f};
      s.nose_z = 5.2f;
      s.width = 1.25f;
      s.height = 1.35f;
      s.canopy = Canopy::Wide;
      s.wing_span = 3.2f;
      s.pods = 2;
      s.twin_fins = true;
      break;
    case GameMesh::Player3Body:  // stealth: charcoal facets, shrouded tail fan
      s.body = {0.22f, 0.23f, 0.25f};
      s.accent = {0.20f, 0.75f, 0.85f};
      s.dark = {0.10f, 0.10f, 0.11f};
      s.glass = {0.45f, 0.35f, 0.12f};
      s.nose_z = 4.4f;
      s.width = 0.9f;
      s.angular = true;
      s.fenestron = true;
      s.wing_span = 2.1f;
      s.sides = 4;
      break;
    case GameMesh::Player4Body:  // desert tan with a shark nose, skids
      s.body = {0.72f, 0.62f, 0.42f};
      s.accent = {0.55f, 0.16f, 0.12f};
      s.dark = {0.25f, 0.22f, 0.17f};
      s.glass = {0.22f, 0.32f, 0.40f};
      s.nose_z = 4.8f;
      s.width = 1.0f;
      s.gear = Gear::Skids;
      s.wing_span = 2.5f;
      break;
    case GameMesh::Player5Body:  // tiger: orange with black bands, long wings, slim
      s.body = {0.90f, 0.52f, 0.12f};
      s.accent = {0.10f, 0.10f, 0.10f};
      s.dark = {0.12f, 0.12f, 0.12f};
      s.glass = {0.18f, 0.26f, 0.34f};
      s.nose_z = 4.6f;
      s.width = 0.8f;
      s.height = 1.05f;
      s.wing_span = 3.0f;
      s.pods = 2;
      break;
    default:  // enemy: rust-red and brown, wide cabin, heavy wings
      s.body = {0.46f, 0.28f, 0.20f};
      s.accent = {0.78f, 0.10f, 0.08f};
      s.dark = {0.15f, 0.12f, 0.10f};
      s.glass = {0.35f, 0.40f, 0.30f};
      s.nose_z = 5.1f;
      s.width = 1.15f;
      s.height = 1.3f;
      s.canopy = Canopy::Wide;
      s.wing_span = 2.9f;
      s.pods = 2;
      break;
  }
  return s;
}

const AircraftLayout& layout_for(GameMesh body) {
  if (body == GameMesh::EnemyHeliBody) return enemy_helicopter_layout();
  return player_aircraft_layout((static_cast<int>(body) - static_cast<int>(GameMesh::Player0Body)) / 3);
}

void pod(MeshBuilder& b, glm::vec3 at, const HeliStyle& s) {
  b.colour(s.dark);
  b.loft({{at.z - 0.9f, at.y, 0.05f, 0.05f, at.x},
          {at.z - 0.7f, at.y, 0.26f, 0.26f, at.x},
          {at.z + 0.8f, at.y, 0.26f, 0.26f, at.x},
          {at.z + 1.1f, at.y, 0.12f, 0.12f, at.x}},
         6);
  b.colour(s.accent);
  b.loft({{at.z + 1.1f, at.y, 0.12f, 0.12f, at.x}, {at.z + 1.3f, at.y, 0.02f, 0.02f, at.x}}, 6);
}

}  // namespace

void MeshFactory::helicopter_body(MeshBuilder& b, GameMesh id) {
  const HeliStyle s = style_for(id);
  const AircraftLayout& l = layout_for(id);
  const float w = s.width, h = s.height, nz = s.nose_z;
  const glm::vec3 tail = l.tail_rotor_pivot;
  const float tail_end = tail.z - 0.3f;

  // Fuselage, nose to the start of the boom.
  b.colour(s.body);
  b.loft({{nz, -0.35f, 0.05f, 0.05f},
          {nz - 0.5f, -0.35f, w * 0.35f, h * 0.30f},
          {nz - 1.5f, -0.25f, w * 0.62f, h * 0.60f},
          {nz - 3.0f, -0.05f, w * 0.90f, h * 0.88f},
          {0.0f, 0.0f, w, h},
          {-2.0f, 0.15f, w * 0.82f, h * 0.85f},
          {-3.2f, 0.55f, w * 0.40f, h * 0.42f}},
         s.sides);
  // A band of the accent colour around the nose reads at a distance.
  b.colour(s.accent);
  b.loft({{nz + 0.02f, -0.35f, 0.06f, 0.06f}, {nz - 0.45f, -0.35f, w * 0.36f, h * 0.31f}}, s.sides);

  // Tail boom tapering up to the fin.
  b.colour(s.body);
  b.loft({{-3.1f, 0.6f, w * 0.36f, h * 0.33f},
          {tail_end + 0.6f, tail.y - 0.45f, 0.17f, 0.2f},
          {tail_end, tail.y - 0.35f, 0.12f, 0.16f}},
         s.angular ? 4 : 6);

  // Canopy.
  b.colour(s.glass);
  switch (s.canopy) {
    case Canopy::Tandem:
      b.loft({{nz - 0.9f, 0.05f, 0.05f, 0.05f},
              {nz - 1.4f, 0.35f, w * 0.40f, 0.55f},
              {nz - 2.3f, 0.55f, w * 0.45f, 0.70f},
              {nz - 2.5f, 0.55f, w * 0.45f, 0.70f},
              {nz - 3.4f, 0.85f, w * 0.48f, 0.75f},
              {nz - 4.3f, 0.8f, w * 0.40f, 0.55f}},
             s.angular ? 4 : 6);
      break;
    case Canopy::Bubble:
      b.ellipsoid({0, 0.1f, nz - 1.6f}, {w * 0.92f, h * 0.9f, 1.55f}, 5, 10);
      break;
    case Canopy::Wide:
      b.loft({{nz - 0.8f, -0.05f, w * 0.3f, 0.2f},
              {nz - 1.6f, 0.35f, w * 0.80f, 0.6f},
              {nz - 3.0f, 0.65f, w * 0.85f, 0.7f},
              {nz - 3.6f, 0.6f, w * 0.6f, 0.5f}},
             6);
      // Cabin windows along the sides.
      b.box({0, 0.35f, -0.5f}, {w * 1.01f, 0.3f, 1.0f});
      break;
  }

  // Engines either side of the mast, with dark exhausts.
  b.colour(s.body * 0.85f);
  for (float side : {-1.0f, 1.0f}) {
    const float ex = side * (w * 0.62f);
    b.loft({{1.6f, h * 0.62f, 0.12f, 0.12f, ex},
            {1.2f, h * 0.66f, 0.36f, 0.34f, ex},
            {-1.4f, h * 0.70f, 0.38f, 0.36f, ex},
            {-1.9f, h * 0.70f, 0.3f, 0.28f, ex}},
           s.angular ? 4 : 6);
    b.colour(s.dark);
    b.frustum({ex, h * 0.70f, -1.9f}, {ex * 1.15f, h * 0.78f, -2.3f}, 0.26f, 0.22f, 6);
    b.colour(s.body * 0.85f);
  }
  // Mast up to the rotor hub.
  b.colour(s.dark);
  b.frustum({0, h * 0.8f, l.main_rotor_pivot.z}, {0, l.main_rotor_pivot.y, l.main_rotor_pivot.z}, 0.28f, 0.16f, 6);

  // Tail fin reaching the tail rotor, and the tail plane.
  b.colour(s.body);
  const float fin_top = tail.y + 1.1f;
  b.plate({{0, tail.y - 0.5f, tail_end + 1.3f}, {0, fin_top, tail_end + 0.25f}, {0, fin_top, tail_end - 0.25f},
           {0, tail.y - 0.4f, tail_end - 0.05f}},
          {1, 0, 0}, 0.16f);
  b.colour(s.accent);
  b.plate({{0, fin_top - 0.35f, tail_end + 0.5f}, {0, fin_top, tail_end + 0.25f}, {0, fin_top, tail_end - 0.25f},
           {0, fin_top - 0.35f, tail_end - 0.2f}},
          {1, 0, 0}, 0.18f);
  if (s.fenestron) {
    // The shroud: a thick ring in the fin, the fan sits inside it.
    b.colour(s.body);
    b.push(glm::translate(glm::mat4(1.0f), tail) * glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), {0, 1, 0}));
    b.torus({0, 0, 0}, 0.82f, 0.2f, 12, 6);
    b.pop();
  }
  b.colour(s.body);
  const float plane_z = tail_end + 1.4f, plane_y = tail.y - 0.55f, span = 1.2f + w * 0.3f;
  b.plate({{-span, plane_y, plane_z - 0.1f}, {-span, plane_y, plane_z + 0.35f}, {span, plane_y, plane_z + 0.35f},
           {span, plane_y, plane_z - 0.1f}},
          {0, 1, 0}, 0.1f);
  if (s.twin_fins)
    for (float side : {-1.0f, 1.0f})
      b.plate({{side * span, plane_y - 0.3f, plane_z - 0.2f}, {side * span, plane_y + 0.5f, plane_z - 0.1f},
               {side * span, plane_y + 0.5f, plane_z + 0.3f}, {side * span, plane_y - 0.3f, plane_z + 0.5f}},
              {1, 0, 0}, 0.08f);

  // Stub wings with their weapon pods at the missile pylons.
  if (s.wing_span > 0) {
    for (int side = 0; side < 2; ++side) {
      const float sx = side ? 1.0f : -1.0f;
      const glm::vec3 pylon = l.missile_pylons[static_cast<std::size_t>(side)];
      const float tip = sx * std::max(s.wing_span, std::abs(pylon.x) + 0.4f);
      b.colour(s.body);
      b.plate({{sx * w * 0.7f, pylon.y + 0.25f, pylon.z + 0.8f},
               {tip, pylon.y + 0.35f, pylon.z + 0.45f},
               {tip, pylon.y + 0.35f, pylon.z - 0.3f},
               {sx * w * 0.7f, pylon.y + 0.25f, pylon.z - 0.6f}},
              {0, 1, 0}, 0.16f);
      b.colour(s.accent);
      b.box({tip, pylon.y + 0.35f, pylon.z + 0.08f}, {0.06f, 0.1f, 0.4f});
      pod(b, {pylon.x, pylon.y - 0.15f, pylon.z}, s);
      if (s.pods > 1) pod(b, {sx * (std::abs(pylon.x) - 0.8f), pylon.y - 0.1f, pylon.z}, s);
    }
  }

  // Chin gun: a small turret and a barrel ending at the muzzle.
  b.colour(s.dark);
  const glm::vec3 gun = l.gun_muzzle;
  b.ellipsoid({0, gun.y + 0.15f, gun.z - 0.85f}, {0.32f, 0.26f, 0.32f}, 4, 8);
  b.frustum({0, gun.y + 0.05f, gun.z - 0.8f}, gun, 0.08f, 0.06f, 5);

  // Landing gear.
  b.colour(s.dark);
  const float ground = -h - 0.45f;
  if (s.gear == Gear::Skids) {
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * (w + 0.25f);
      b.loft({{2.3f, ground + 0.25f, 0.06f, 0.06f, x},
              {1.9f, ground, 0.07f, 0.07f, x},
              {-2.4f, ground, 0.07f, 0.07f, x}},
             4);
      b.frustum({x, ground, 1.1f}, {side * w * 0.6f, -h * 0.6f, 1.0f}, 0.06f, 0.06f, 4);
      b.frustum({x, ground, -1.3f}, {side * w * 0.6f, -h * 0.6f, -1.2f}, 0.06f, 0.06f, 4);
    }
  } else {
    for (float side : {-1.0f, 1.0f}) {
      const glm::vec3 hub(side * (w + 0.1f), ground + 0.3f, 0.8f);
      b.frustum({side * w * 0.7f, -h * 0.6f, 0.9f}, hub, 0.08f, 0.06f, 4);
      b.ellipsoid(hub, {0.14f, 0.3f, 0.3f}, 3, 8);
    }
    b.ellipsoid({0, tail.y - 0.75f, tail_end + 0.9f}, {0.08f, 0.15f, 0.15f}, 3, 6);
  }

  // Navigation lights: red left, green right, white tail.
  b.colour({1.0f, 0.15f, 0.1f}, 1.0f);
  b.box({-(w + 0.02f), 0.1f, 0.3f}, {0.05f, 0.08f, 0.08f});
  b.colour({0.2f, 1.0f, 0.3f}, 1.0f);
  b.box({w + 0.02f, 0.1f, 0.3f}, {0.05f, 0.08f, 0.08f});
  b.colour({1.0f, 1.0f, 0.9f}, 1.0f);
  b.box({0, fin_top + 0.05f, tail_end}, {0.06f, 0.06f, 0.06f});
}

void MeshFactory::helicopter_rotor(MeshBuilder& b, GameMesh id) {
  const bool enemy = id == GameMesh::EnemyHeliMainRotor || id == GameMesh::EnemyHeliTailRotor;
  const int index = enemy ? -1 : (static_cast<int>(id) - static_cast<int>(GameMesh::Player0Body)) / 3;
  const bool main = enemy ? id == GameMesh::EnemyHeliMainRotor
                          : (static_cast<int>(id) - static_cast<int>(GameMesh::Player0Body)) % 3 == 1;
  const AircraftLayout& l = enemy ? enemy_helicopter_layout() : player_aircraft_layout(index);
  const glm::vec3 dark(0.13f, 0.13f, 0.14f), tip(0.95f, 0.82f, 0.2f);
  static constexpr int kBlades[] = {4, 2, 5, 5, 4, 4};
  const int blades = enemy ? 5 : kBlades[index];
  if (main) {
    const float r = l.main_rotor_radius;
    const float chord = 0.32f + r * 0.02f;
    b.colour(dark);
    b.frustum({0, -0.05f, 0}, {0, 0.3f, 0}, 0.34f, 0.22f, 8);
    for (int k = 0; k < blades; ++k) {
      const float a = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(blades);
      b.push(glm::rotate(glm::mat4(1.0f), a, {0, 1, 0}));
      b.colour(dark);
      b.plate({{0.25f, 0.1f, -chord * 0.5f}, {r - 0.5f, 0.1f, -chord * 0.45f}, {r - 0.5f, 0.1f, chord * 0.45f},
               {0.25f, 0.1f, chord * 0.5f}},
              {0, 1, 0}, 0.07f);
      b.colour(tip);
      b.plate({{r - 0.5f, 0.1f, -chord * 0.45f}, {r, 0.1f, -chord * 0.4f}, {r, 0.1f, chord * 0.4f},
               {r - 0.5f, 0.1f, chord * 0.45f}},
              {0, 1, 0}, 0.07f);
      b.pop();
    }
    return;
  }
  // Tail rotor: blades in the YZ plane, turning about X. A shrouded fan has many short blades.
  const bool fan = index == 3;
  const int n = fan ? 9 : (blades >= 4 ? 4 : 2);
  const float r = fan ? 0.62f : std::min(1.6f, 0.7f + l.main_rotor_radius * 0.12f);
  b.colour(dark);
  b.frustum({-0.12f, 0, 0}, {0.14f, 0, 0}, 0.14f, 0.1f, 6);
  for (int k = 0; k < n; ++k) {
    const float a = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(n);
    b.push(glm::rotate(glm::mat4(1.0f), a, {1, 0, 0}));
    b.colour(fan ? dark : (k % 2 ? glm::vec3(0.9f, 0.9f, 0.9f) : glm::vec3(0.8f, 0.15f, 0.1f)));
    b.plate({{0.06f, 0.08f, -0.1f}, {0.06f, r, -0.08f}, {0.06f, r, 0.08f}, {0.06f, 0.08f, 0.1f}}, {1, 0, 0}, 0.05f);
    b.pop();
  }
}

}  // namespace sky
