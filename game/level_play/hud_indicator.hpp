#pragma once
// The fight on the HUD: a bracket with its distance on every live enemy in view (coloured by
// kind), an arrow at the screen's edge toward each one out of view (toward the nearest two dozen
// in a bigger fight), the lock-on mark and tone of the current missile launcher, a red flash and
// an arrow toward the shooter when the player is hit, the gun sight wherever the view is, and
// the current launcher's ammunition text.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/level_play/hud_keep_clear.hpp"

namespace sky {

class AudioSource;
class Image;
class Text;
class WeaponLauncher;
struct CameraView;

class HudIndicator : public Behaviour {
 public:
  static constexpr const char* kClassName = "HudIndicator";

  // Scene: a stretched UI layer the brackets and edge arrows are made in, and the fixed pieces.
  Ref<GameObject> marks;
  Ref<Image> gunSight;
  Ref<Image> lockMark;
  // Drawn under the lock mark while the mark lies on the player's own aircraft: a target just
  // below the nose is seen past the aircraft in the chase view, and the faint seeking mark
  // would be lost in the aircraft's paint.
  Ref<Image> lockShade;
  Ref<Image> hitFlash;   // a full-screen plain rect, red
  Ref<Image> hitArrow;   // turned toward the shooter around the middle of the screen
  Ref<Text> ammoText;
  Ref<AudioSource> lockTone;
  float sightDistance = 400;  // metres ahead of the aircraft the sight is drawn at
  float flashSeconds = 0.35f;
  float hitCueSeconds = 1.5f;
  float edgeMargin = 40;      // canvas units kept clear at the edges for arrows
  // Arrows shown at most, toward the nearest enemies out of view.
  static constexpr size_t kMostArrows = 24;
  // The HUD groups whose shown pieces the edge arrows and the distances keep clear of (the
  // fixed panels, the touch controls, the waypoint marker), set in the scene.
  std::vector<Ref<GameObject>> keepClearOf;

  enum class MarkKind { Helicopter, Jet, Ground };
  static glm::vec4 colour_of(MarkKind kind);
  static MarkKind kind_of(const GameObject& enemy);

  // Where the mark of a point goes, given the point in the camera's space (+z ahead) and its
  // canvas position when it projects: on the point when it is ahead and inside the frame less
  // `margin`, else on the frame inset by `margin`, toward the point. `arrow_degrees` turns an
  // upward arrow (clockwise) to point at it.
  struct Placement {
    bool on_screen = false;
    glm::vec2 at{0.0f};
    float arrow_degrees = 0;
  };
  static Placement place(glm::vec3 view_point, std::optional<glm::vec2> projected, glm::vec2 canvas, float margin);
  // "1240m".
  static std::string distance_text(float metres);
  // What the bracket of an enemy seen at canvas point `at` covers, its distance below included.
  static Rect2 bracket_box(glm::vec2 at);

  static void bind(Binder<HudIndicator>& b);
  int brackets_shown() const { return shown_brackets_; }
  int arrows_shown() const { return shown_arrows_; }
  bool locked() const { return was_locked_; }
  bool lock_over_own_aircraft() const { return lock_over_own_; }

  void on_start() override;
  void on_late_update() override;

 private:
  void mark_enemies(const CameraView& cam, glm::vec2 canvas, GameObject* player);
  void mark_lock(const CameraView& cam, glm::vec2 canvas, WeaponLauncher* launcher, GameObject* player);
  bool covers(const CameraView& cam, glm::vec2 canvas, const GameObject& aircraft, glm::vec2 at) const;
  void show_sight(const CameraView& cam, glm::vec2 canvas, GameObject* player);
  void show_hit(const CameraView& cam, glm::vec2 canvas);
  void show_ammo(WeaponLauncher* launcher);
  Image& bracket(size_t i);
  Image& arrow(size_t i);

  std::vector<Image*> brackets_;
  std::vector<Text*> bracket_labels_;
  std::vector<Image*> arrows_;
  HudKeepClear room_;                // where the arrows may go, started afresh each frame
  std::vector<glm::vec2> labelled_;  // brackets given a distance this frame
  // Each live enemy this frame: where its mark goes, its colour, how far it is, and whether it
  // is out of view and near enough to get an arrow.
  struct Seen {
    Placement placement;
    glm::vec4 colour;
    float metres;
    bool arrow;
  };
  std::vector<Seen> seen_;
  std::vector<std::pair<float, size_t>> ranked_;  // (metres, index in seen_) of those out of view
  int shown_brackets_ = 0, shown_arrows_ = 0;
  bool was_locked_ = false;
  bool lock_over_own_ = false;
  Ref<WeaponLauncher> ammo_launcher_;
  float since_hit_ = 1e9f;
  glm::vec3 hit_from_{0.0f};
  Connection hits_;
};

}  // namespace sky
