// The jets: a lofted fuselage with intakes and a glowing nozzle, delta or swept wings, and one
// or two fins, styled per hangar slot and for the enemy.
#include <glm/gtc/matrix_transform.hpp>

#include "game/content/meshes/mesh_builder.hpp"
#include "game/content/meshes/mesh_factory.hpp"

namespace sky {
namespace {

struct JetStyle {
  glm::vec3 body, belly, accent, dark, glass;
  bool delta = true;      // delta wing with canards, else swept wing with a tail plane
  bool twin_fins = false;
  float length = 8.3f;    // half length
  float span = 5.6f;      // half span
};

JetStyle style_for(GameMesh id) {
  JetStyle s;
  switch (id) {
    case GameMesh::Player6Body:  // light grey-blue delta with canards
      s.body = {0.62f, 0.68f, 0.74f};
      s.belly = {0.80f, 0.83f, 0.86f};
      s.accent = {0.15f, 0.35f, 0.75f};
      s.dark = {0.18f, 0.19f, 0.21f};
      s.glass = {0.55f, 0.42f, 0.12f};
      break;
    case GameMesh::Player7Body:  // dark grey, swept wings, twin canted fins, red tips
      s.body = {0.30f, 0.32f, 0.35f};
      s.belly = {0.45f, 0.47f, 0.50f};
      s.accent = {0.85f, 0.15f, 0.12f};
      s.dark = {0.12f, 0.12f, 0.13f};
      s.glass = {0.22f, 0.34f, 0.45f};
      s.delta = false;
      s.twin_fins = true;
      s.length = 8.7f;
      s.span = 6.2f;
      break;
    default:  // enemy: desert brown and sand, swept wings, one fin
      s.body = {0.55f, 0.42f, 0.28f};
      s.belly = {0.78f, 0.70f, 0.55f};
      s.accent = {0.75f, 0.08f, 0.06f};
      s.dark = {0.16f, 0.13f, 0.10f};
      s.glass = {0.25f, 0.30f, 0.22f};
      s.delta = false;
      s.length = 8.1f;
      s.span = 5.4f;
      break;
  }
  return s;
}

const AircraftLayout& layout_for(GameMesh id) {
  if (id == GameMesh::EnemyJet) return enemy_jet_layout();
  return player_aircraft_layout(id == GameMesh::Player6Body ? 6 : 7);
}

}  // namespace

void MeshFactory::jet(MeshBuilder& b, GameMesh id) {
  const JetStyle s = style_for(id);
  const AircraftLayout& l = layout_for(id);
  const float L = s.length, S = s.span;

  // Nose cone, cockpit section, middle with intakes, engine and nozzle.
  b.colour(s.dark);
  b.loft({{L, 0.1f, 0.03f, 0.03f}, {L - 1.2f, 0.05f, 0.28f, 0.3f}}, 8);
  b.colour(s.body);
  b.loft({{L - 1.2f, 0.05f, 0.28f, 0.3f},
          {L - 3.0f, 0.15f, 0.62f, 0.62f},
          {L - 5.5f, 0.2f, 0.85f, 0.75f},
          {-2.0f, 0.2f, 0.95f, 0.75f},
          {-L + 1.3f, 0.15f, 0.75f, 0.65f},
          {-L + 0.4f, 0.15f, 0.62f, 0.58f}},
         8);
  // Belly in the lighter tone.
  b.colour(s.belly);
  b.loft({{L - 3.2f, -0.25f, 0.45f, 0.3f}, {-L + 1.5f, -0.3f, 0.7f, 0.35f}}, 6);
  // Cockpit glass.
  b.colour(s.glass);
  b.loft({{L - 1.8f, 0.35f, 0.05f, 0.05f},
          {L - 2.6f, 0.55f, 0.38f, 0.42f},
          {L - 3.8f, 0.62f, 0.42f, 0.5f},
          {L - 5.0f, 0.55f, 0.3f, 0.35f}},
         6);
  // Spine behind the canopy.
  b.colour(s.body);
  b.loft({{L - 4.8f, 0.55f, 0.32f, 0.35f}, {-L + 2.5f, 0.45f, 0.3f, 0.3f}}, 6);
  // Intakes either side.
  b.colour(s.dark);
  for (float side : {-1.0f, 1.0f})
    b.loft({{L - 4.3f, -0.05f, 0.3f, 0.38f, side * 0.95f}, {L - 7.5f, 0.0f, 0.32f, 0.42f, side * 0.8f}}, 4);
  // Nozzle with the afterburner glow inside.
  b.colour(s.dark);
  b.frustum({0, 0.15f, -L + 0.5f}, {0, l.exhaust.y, l.exhaust.z}, 0.6f, 0.52f, 10);
  b.colour({1.0f, 0.55f, 0.15f}, 1.0f);
  b.frustum({0, l.exhaust.y, l.exhaust.z + 0.05f}, {0, l.exhaust.y, l.exhaust.z - 0.02f}, 0.45f, 0.45f, 10);

  // Wings.
  b.colour(s.body);
  for (float sx : {-1.0f, 1.0f}) {
    if (s.delta) {
      b.plate({{sx * 0.7f, 0.0f, 1.8f}, {sx * S, -0.15f, -4.6f}, {sx * S, -0.15f, -5.4f}, {sx * 0.7f, 0.0f, -6.0f}},
              {0, 1, 0}, 0.18f);
      b.colour(s.accent);
      b.plate({{sx * (S - 0.6f), -0.13f, -3.9f}, {sx * S, -0.15f, -4.6f}, {sx * S, -0.15f, -5.4f},
               {sx * (S - 0.6f), -0.13f, -5.4f}},
              {0, 1, 0}, 0.2f);
      b.colour(s.body);
      // Canards beside the cockpit.
      b.plate({{sx * 0.6f, 0.2f, L - 3.2f}, {sx * 2.0f, 0.25f, L - 4.4f}, {sx * 2.0f, 0.25f, L - 4.8f},
               {sx * 0.6f, 0.2f, L - 4.6f}},
              {0, 1, 0}, 0.08f);
    } else {
      b.plate({{sx * 0.8f, 0.0f, 0.6f}, {sx * S, -0.2f, -2.8f}, {sx * S, -0.2f, -3.8f}, {sx * 0.8f, 0.0f, -3.6f}},
              {0, 1, 0}, 0.18f);
      b.colour(s.accent);
      b.plate({{sx * (S - 0.5f), -0.18f, -2.45f}, {sx * S, -0.2f, -2.8f}, {sx * S, -0.2f, -3.8f},
               {sx * (S - 0.5f), -0.18f, -3.75f}},
              {0, 1, 0}, 0.2f);
      b.colour(s.body);
      // Tail planes.
      b.plate({{sx * 0.7f, 0.05f, -L + 2.8f}, {sx * 3.0f, 0.0f, -L + 0.9f}, {sx * 3.0f, 0.0f, -L + 0.3f},
               {sx * 0.7f, 0.05f, -L + 0.5f}},
              {0, 1, 0}, 0.1f);
    }
    // Pylon under each wing at the missile hard point.
    const glm::vec3 p = l.missile_pylons[sx < 0 ? 0 : 1];
    b.colour(s.dark);
    b.box({p.x, p.y + 0.25f, p.z}, {0.07f, 0.18f, 0.7f});
    b.colour(s.body);
  }

  // Fins.
  if (s.twin_fins) {
    for (float sx : {-1.0f, 1.0f}) {
      b.push(glm::translate(glm::mat4(1.0f), {sx * 0.75f, 0.5f, 0}) *
             glm::rotate(glm::mat4(1.0f), glm::radians(-sx * 18.0f), {0, 0, 1}));
      b.colour(s.body);
      b.plate({{0, 0, -L + 3.2f}, {0, 2.3f, -L + 0.9f}, {0, 2.3f, -L + 0.1f}, {0, 0, -L + 0.6f}}, {1, 0, 0}, 0.12f);
      b.colour(s.accent);
      b.plate({{0, 1.9f, -L + 1.3f}, {0, 2.3f, -L + 0.9f}, {0, 2.3f, -L + 0.1f}, {0, 1.9f, -L + 0.2f}}, {1, 0, 0},
              0.14f);
      b.pop();
    }
  } else {
    b.colour(s.body);
    b.plate({{0, 0.6f, -L + 3.8f}, {0, 2.7f, -L + 1.0f}, {0, 2.7f, -L + 0.2f}, {0, 0.6f, -L + 0.6f}}, {1, 0, 0}, 0.14f);
    b.colour(s.accent);
    b.plate({{0, 2.2f, -L + 1.65f}, {0, 2.7f, -L + 1.0f}, {0, 2.7f, -L + 0.2f}, {0, 2.2f, -L + 0.27f}}, {1, 0, 0},
            0.16f);
  }

  // Gun port and wing-tip lights.
  b.colour(s.dark);
  b.frustum(l.gun_muzzle - glm::vec3(0, 0, 0.8f), l.gun_muzzle, 0.07f, 0.06f, 5);
  b.colour({1.0f, 0.15f, 0.1f}, 1.0f);
  b.box({-S, -0.15f, s.delta ? -5.0f : -3.3f}, {0.05f, 0.06f, 0.12f});
  b.colour({0.2f, 1.0f, 0.3f}, 1.0f);
  b.box({S, -0.15f, s.delta ? -5.0f : -3.3f}, {0.05f, 0.06f, 0.12f});
}

}  // namespace sky
