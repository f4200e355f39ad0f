/*
 * Maps the stored record of taken rewards onto the shop buttons. shown_children turns the store
 * into one child index per step without touching the scene, and enableBtns applies the result.
 * enableBtns only switches children on, so disableAll has to run before it, as on_enable does;
 * otherwise the child of an earlier state would stay visible beside the new one.
 */
#include "game/rewards/check_enable_status.hpp"

#include "engine/core/world.hpp"
#include "game/player_data/player_keys.hpp"

namespace sky {


void checkENableStatus::bind(Binder<checkENableStatus>& b) {
  b.op("disableAll", &checkENableStatus::disableAll);
  b.op("enableBtns", &checkENableStatus::enableBtns);
  b.field("buttons", &checkENableStatus::buttons);
  b.field_fn("shown", [](checkENableStatus& c) {
    std::string out;
    for (int child : shown_children(c.world().store())) out += (out.empty() ? "" : " ") + std::to_string(child);
    return out;
  });
}

void checkENableStatus::on_enable() {
  disableAll();
  enableBtns();
}

void checkENableStatus::on_destroy() {
  if (instance == this) instance = nullptr;
}

std::vector<int> checkENableStatus::shown_children(const PreferenceStore& s) {
  auto taken = [&](int step) { return s.get_int(rewarded_shop_key(kSteps[step]), 0) == 1; };
  // The rows apply in order, each only when its condition holds, the store read afresh each time.
  std::vector<int> shown(4, -1);
  // A later row overwrites an earlier one: with only step 1 taken, {0, 1, 1, 1} gives way to {2,
  // 2, 0, 1}. Every mix of taken steps matches at least one row.
  if (!taken(0)) shown = {0, 1, 1, 1};
  if (taken(0) && !taken(1)) shown = {2, 0, 1, 1};
  if (taken(1) && !taken(2)) shown = {2, 2, 0, 1};
  if (taken(2) && !taken(3)) shown = {2, 2, 2, 0};
  if (taken(3)) shown = {2, 2, 2, 2};
  return shown;
}

void checkENableStatus::disableAll() {
  for (auto& b : buttons) {
    if (!b) continue;
    const auto& kids = b->children();
    // Stops after the three state children, so further children of a button keep their state.
    for (size_t i = 0; i < 3 && i < kids.size(); ++i) kids[i]->set_active(false);
  }
}

void checkENableStatus::enableBtns() {
  const std::vector<int> shown = shown_children(world().store());
  for (size_t i = 0; i < buttons.size() && i < shown.size(); ++i) {
    if (!buttons[i] || shown[i] < 0) continue;
    const auto& kids = buttons[i]->children();
    if (static_cast<size_t>(shown[i]) < kids.size()) kids[static_cast<size_t>(shown[i])]->set_active(true);
  }
}

}  // namespace sky
