#pragma once
// Named scenes and their loading. A scene is a name bound to a builder that creates its objects.
// A single load replaces every loaded scene at the end of the frame; an additive load adds one.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_load.hpp"

namespace sky {

class World;

using SceneBuilder = std::function<void(World&)>;

struct LoadedScene {
  int id;
  std::string name;
};

class SceneManager {
 public:
  explicit SceneManager(World& w) : world_(w) {}

  void register_scene(const std::string& name, SceneBuilder builder);
  bool has_scene(const std::string& name) const { return builders_.count(name) != 0; }
  // Every registered scene's name, in name order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [name, builder] : builders_) out.push_back(name);
    return out;
  }

  // Replaces all loaded scenes at the end of this frame. Unknown names are logged and ignored.
  void load(const std::string& name);
  std::shared_ptr<SceneLoad> load_async(const std::string& name, bool additive);
  void unload(const std::string& name);

  const std::vector<LoadedScene>& loaded() const { return loaded_; }
  // The scene of the last single load ("" before any).
  std::string active_scene() const { return loaded_.empty() ? std::string() : loaded_.front().name; }
  bool is_loaded(const std::string& name) const;
  // The scene objects created now belong to (the one being built, else the active one).
  int current_scene_id() const;

  // Frame hooks, called by the world.
  void advance_loads(double real_dt);
  void activate_finished();

  // How long a simulated asynchronous read takes before reaching 0.9.
  double load_seconds = 0.2;

 private:
  void build(const std::string& name, bool additive);

  World& world_;
  std::map<std::string, SceneBuilder> builders_;
  std::vector<LoadedScene> loaded_;
  std::string pending_single_;
  std::vector<std::shared_ptr<SceneLoad>> async_;
  int next_id_ = 1;
  int building_id_ = 0;
};

}  // namespace sky
