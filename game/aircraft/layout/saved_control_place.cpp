/*
 * Keeps one control's chosen middle in the preference store and moves the control there. apply
 * checks the flag before it reads any coordinate; without the flag, a control it moved earlier
 * goes back to the position noted on the first apply. save and forget change only the store and
 * leave the control where it is, so a forgotten place shows at the next apply.
 */
#include "game/aircraft/layout/saved_control_place.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/store/preference_store.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {

SavedControlPlace::SavedControlPlace(const char* name, int number)
    : name_(name),
      number_(number),
      flag_key_(customized_key(number)),
      position_keys_{control_position_key(name, 'X'), control_position_key(name, 'Y'), control_position_key(name, 'Z')} {}

const std::string& SavedControlPlace::position_key(char axis) const {
  return position_keys_[axis == 'Y' ? 1 : axis == 'Z' ? 2 : 0];
}

std::string SavedControlPlace::flag(const PreferenceStore& store) const { return store.get_string(flag_key(), ""); }

void SavedControlPlace::remember_home(GameObject& control) {
  // Noted once only: on a later call the control may already stand at a saved place, which must
  // not become its home.
  if (home_known_) return;
  if (UiRect* r = control.get<UiRect>()) home_ = r->position;
  home_known_ = true;
}

void SavedControlPlace::go_home(GameObject& control) {
  if (UiRect* r = control.get<UiRect>(); r && home_known_) r->position = home_;
  moved_ = false;
}

void SavedControlPlace::place_inside(GameObject& control, glm::vec2 centre) {
  UiRect* r = control.get<UiRect>();
  if (!r) return;
  // A place stored on a wider or taller window, or edited by hand, still leaves the whole
  // control on the screen.
  const Rect2 parent = r->parent_rect();
  // The middle must stay half a size from each edge. In a parent running from 0 to 800, a control
  // 100 wide may have its middle from 50 to 750, so a stored 790 becomes 750.
  const glm::vec2 half = r->size * 0.5f;
  const glm::vec2 lo = parent.min + half, hi = parent.max - half;
  // A control larger than its parent gives lo > hi, for which std::clamp is undefined, so it is
  // centred on that axis instead.
  centre.x = lo.x <= hi.x ? std::clamp(centre.x, lo.x, hi.x) : parent.center().x;
  centre.y = lo.y <= hi.y ? std::clamp(centre.y, lo.y, hi.y) : parent.center().y;
  r->set_center(centre);
}

bool SavedControlPlace::apply(const PreferenceStore& store, GameObject* control, std::array<float, 3>& position) {
  position = {0, 0, 0};
  // Must come before place_inside below, which overwrites the position that go_home needs.
  if (control) remember_home(*control);
  if (flag(store) != "true") {
    if (control && moved_) go_home(*control);
    return false;
  }
  const float x = store.get_float(position_key('X'), 0);
  const float y = store.get_float(position_key('Y'), 0);
  const float z = store.get_float(position_key('Z'), 0);
  // std::clamp would let a NaN through to the rect, so such a place is refused here, with position
  // left at zeros.
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
    Log::once(std::string("layout-bad-") + name_,
              std::string("the stored place of the ") + name_ + " control is not a number: it stays where it is");
    return false;
  }
  position = {x, y, z};
  if (!control) return true;
  place_inside(*control, {x, y});
  moved_ = true;
  return true;
}

void SavedControlPlace::save(PreferenceStore& store, GameObject* control, std::array<float, 3>& position) const {
  store.set_string(flag_key(), "true");
  UiRect* r = control ? control->get<UiRect>() : nullptr;
  if (!r) return;
  const glm::vec2 c = r->canvas_rect().center();
  position = {c.x, c.y, 0};
  store.set_float(position_key('X'), position[0]);
  store.set_float(position_key('Y'), position[1]);
  store.set_float(position_key('Z'), position[2]);
}

void SavedControlPlace::forget(PreferenceStore& store) const {
  store.delete_key(flag_key());
  for (char axis : {'X', 'Y', 'Z'}) store.delete_key(position_key(axis));
}

}  // namespace sky
