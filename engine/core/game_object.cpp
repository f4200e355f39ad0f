/*
 * Keeps an object's place in the tree and its active state, and passes each change on to its
 * behaviours through the world. A change of flag or parent first recomputes the remembered flags
 * of the whole subtree and only then refreshes behaviours, so code run by a refresh sees settled
 * flags.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>
#include <atomic>

#include "engine/core/bindings.hpp"
#include "engine/core/world.hpp"

namespace sky {
namespace {
std::atomic<uint64_t> next_object_id{1};
std::atomic<uint64_t> next_shown_serial{1};
}

GameObject::GameObject(World& world, std::string name, int scene_id)
    : world_(world), name_(std::move(name)), scene_id_(scene_id), id_(next_object_id++), shown_serial_(next_shown_serial++) {}

GameObject::~GameObject() = default;

void GameObject::set_active(bool on) {
  world_.hierarchy_changed();
  if (on) shown_serial_ = next_shown_serial++;
  if (active_self_ == on) return;
  active_self_ = on;
  refresh_active_in_hierarchy();
  refresh_active();
}

void GameObject::refresh_active_in_hierarchy() {
  // Reads the parent's remembered flag, so parents must be settled before children, hence the
  // top-down walk.
  active_in_hierarchy_ = active_self_ && (!parent_ || parent_->active_in_hierarchy_);
  for (GameObject* c : children_) c->refresh_active_in_hierarchy();
}

void GameObject::refresh_active() {
  // Stops the walk for the children too, not just for this object's behaviours.
  if (!built_ || destroy_pending_) return;
  // Index loops: a moment may add behaviours or children while we walk.
  for (size_t i = 0; i < behaviours_.size(); ++i) world_.refresh_behaviour(*behaviours_[i]);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refresh_active();
}

void GameObject::set_parent(GameObject* p, bool keep_world_position) {
  if (p == parent_ || p == this) return;
  for (GameObject* a = p; a; a = a->parent_)
    if (a == this) return;  // would make a cycle
  // Read while the old parent still applies; only position and rotation are restored below, not
  // scale.
  const glm::vec3 pos = transform_.position();
  const glm::quat rot = transform_.rotation();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = p;
  if (p) p->children_.push_back(this);
  world_.hierarchy_changed();
  // The new parents are watched as well; watching counts the move.
  if (transform_.watched()) transform_.watch();
  refresh_active_in_hierarchy();
  if (keep_world_position) {
    transform_.set_position(pos);
    transform_.set_rotation(rot);
  }
  // Comes last so that behaviours woken here find the final parent and pose.
  refresh_active();
}

GameObject* GameObject::find_child(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (GameObject* c : children_) {
    // Siblings may share a name: for "Panel/Button", a first Panel without a Button is passed over
    // and the next Panel is tried.
    if (c->name_ != head) continue;
    if (slash == std::string_view::npos) return c;
    if (GameObject* d = c->find_child(path.substr(slash + 1))) return d;
  }
  return nullptr;
}

GameObject* GameObject::find_descendant(std::string_view name) const {
  // Compares every direct child before going deeper, so a near match beats a deeper one under an
  // earlier sibling.
  for (GameObject* c : children_)
    if (c->name_ == name) return c;
  for (GameObject* c : children_)
    if (GameObject* d = c->find_descendant(name)) return d;
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Behaviour> b, std::string class_name) {
  b->object_ = this;
  b->class_name_ = std::move(class_name);
  // Taken before the move below leaves b empty.
  Behaviour& ref = *b;
  behaviours_.push_back(std::move(b));
  world_.components_.add(ref);
  world_.hierarchy_changed();
  // A behaviour added to a live object comes alive at once, as a scene object would at load.
  if (built_) world_.refresh_behaviour(ref);
}

}  // namespace sky
