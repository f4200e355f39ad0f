/*
 * Queues scene loads during a frame and carries them out later, when activate_finished runs the
 * builders. A single load waits as one pending name, so the last request wins; asynchronous ones
 * wait in a queue that advance_loads moves forward. Both end in build, which gives each scene a
 * fresh id.
 */
#include "engine/core/scene_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace sky {

void SceneManager::register_scene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

void SceneManager::load(const std::string& name) {
  if (!has_scene(name)) {
    Log::error("no scene is named \"" + name + "\"");
    return;
  }
  pending_single_ = name;
}

std::shared_ptr<SceneLoad> SceneManager::load_async(const std::string& name, bool additive) {
  auto op = std::make_shared<SceneLoad>(name, additive);
  if (!has_scene(name)) {
    Log::error("no scene is named \"" + name + "\"");
    // The caller still gets an operation, already finished with an error and never queued.
    op->finish("unknown scene");
    return op;
  }
  async_.push_back(op);
  return op;
}

void SceneManager::unload(const std::string& name) {
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const LoadedScene& s) { return s.name == name; });
  if (it == loaded_.end()) return;
  world_.destroy_scene_objects(it->id);
  loaded_.erase(it);
}

bool SceneManager::is_loaded(const std::string& name) const {
  return std::any_of(loaded_.begin(), loaded_.end(), [&](const LoadedScene& s) { return s.name == name; });
}

int SceneManager::current_scene_id() const {
  if (building_id_) return building_id_;
  return loaded_.empty() ? 0 : loaded_.front().id;
}

void SceneManager::advance_loads(double real_dt) {
  for (auto& op : async_) {
    // With load_seconds 0.2, a 0.05 s frame adds 0.25, so a read takes about four frames; zero or
    // less completes it in one.
    const double step = load_seconds > 0 ? real_dt / load_seconds : 1.0;
    op->loaded_ = static_cast<float>(std::min(1.0, op->loaded_ + step));
  }
}

void SceneManager::activate_finished() {
  if (!pending_single_.empty()) {
    // Emptied before building, so a load requested by the builder itself survives until the next
    // call.
    std::string name = std::exchange(pending_single_, {});
    build(name, false);
  }
  // Loads finish in the order they were asked for; a held one also holds those behind it.
  while (!async_.empty()) {
    auto op = async_.front();
    if (op->loaded_ < 1.0f || !op->allow_scene_activation) break;
    async_.erase(async_.begin());
    build(op->scene_name(), op->additive());
    // Finished only after build, so whoever waits on it finds the scene listed as loaded.
    op->finish();
  }
}

void SceneManager::build(const std::string& name, bool additive) {
  if (!additive) {
    for (auto& s : loaded_) world_.destroy_scene_objects(s.id);
    loaded_.clear();
    world_.render_settings() = RenderSettings{};
  }
  const int id = next_id_++;
  loaded_.push_back({id, name});
  // Makes current_scene_id name this scene while its builder runs; in an additive load the front
  // entry is another scene.
  building_id_ = id;
  builders_.at(name)(world_);
  building_id_ = 0;
  world_.settle_new_objects();
}

}  // namespace sky
