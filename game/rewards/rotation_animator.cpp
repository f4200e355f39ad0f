/*
 * Adds to a picture's rotation each frame, scaled by frame time so that the speed does not depend
 * on the frame rate.
 */
#include "game/rewards/rotation_animator.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"

namespace sky {

void RotationAnimator::bind(Binder<RotationAnimator>& b) {
  b.field("degreesPerSecond", &RotationAnimator::degreesPerSecond);
  b.field_fn("angle", [](RotationAnimator& r) {
    Image* img = r.target ? r.target.get() : r.game_object().get<Image>();
    return img ? img->rotation_degrees : 0.0f;
  });
}

void RotationAnimator::on_update() {
  Image* img = target ? target.get() : game_object().get<Image>();
  if (!img) return;
  // fmod keeps the angle within one round: 350 plus 20 becomes 10.
  img->rotation_degrees = std::fmod(img->rotation_degrees + degreesPerSecond * static_cast<float>(time().delta_time()), 360.0f);
}

}  // namespace sky
