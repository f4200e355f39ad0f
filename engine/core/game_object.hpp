#pragma once
// An object of a scene: name, tag, active flag, place in the hierarchy, transform, behaviours.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/behaviour_cast.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/transform.hpp"

namespace sky {

class World;
template <class T>
void ensure_bindings(const std::string& class_name);

class GameObject : public Lifetime {
 public:
  GameObject(World& world, std::string name, int scene_id);
  ~GameObject() override;

  World& world() const { return world_; }
  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  bool compare_tag(std::string_view t) const { return tag_ == t; }
  int scene_id() const { return scene_id_; }
  uint64_t id() const { return id_; }

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  // Runs the enable/disable moments of this object and its children at once.
  void set_active(bool on);
  // Grows each time the object is asked to show (set_active(true), also when already shown) and
  // at creation: UI panels stack by it, the one shown last on top.
  uint64_t shown_serial() const { return shown_serial_; }
  bool destroy_pending() const { return destroy_pending_; }

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  void set_parent(GameObject* p, bool keep_world_position = true);
  // Finds a child by name, or a path of names "Panel/Button"; direct children first.
  GameObject* find_child(std::string_view path) const;
  GameObject* find_descendant(std::string_view name) const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto b = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *b;
    std::string name = class_name_of<T>();
    ensure_bindings<T>(name);
    attach(std::move(b), std::move(name));
    return ref;
  }
  template <class T>
  T* get() const {
    for (auto& b : behaviours_)
      if (auto* t = behaviour_cast<T>(b.get()); t && !b->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  T* get_in_children(bool include_inactive = false) const {
    if (T* t = get<T>()) return t;
    for (GameObject* c : children_) {
      if (!include_inactive && !c->active_self()) continue;
      if (T* t = c->get_in_children<T>(include_inactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void get_all_in_children(std::vector<T*>& out, bool include_inactive = false) const {
    if (T* t = get<T>()) out.push_back(t);
    for (GameObject* c : children_)
      if (include_inactive || c->active_self()) c->get_all_in_children(out, include_inactive);
  }
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

 private:
  friend class World;
  template <class T>
  static std::string class_name_of() {
    if constexpr (requires { T::kClassName; }) return T::kClassName;
    else return {};
  }
  void attach(std::unique_ptr<Behaviour> b, std::string class_name);
  void refresh_active();  // brings behaviours' enable state in line with the hierarchy
  // Recomputes the remembered hierarchy flag of this object and everything under it.
  void refresh_active_in_hierarchy();

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int scene_id_;
  uint64_t id_;
  uint64_t shown_serial_;
  bool active_self_ = true;
  // This object and all its parents active, kept up to date as flags and parents change (every
  // walk over the world asks it of every object).
  bool active_in_hierarchy_ = true;
  bool destroy_pending_ = false;
  bool built_ = false;  // false while a scene builder is still filling it in
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace sky

// Bound names are filled in the first time a class is attached.
#include "engine/core/bindings.hpp"
