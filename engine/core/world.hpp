#pragma once
// The running game: objects of the loaded scenes, time, routines, calls by name, scenes, input
// and the services behaviours reach. Its frame is driven by FrameDriver, where the frame order
// is written; tests step a bare world with `run_frame`.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/bindings.hpp"
#include "engine/core/component_index.hpp"
#include "engine/core/event_channels.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/routine_scheduler.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input_layer.hpp"
#include "engine/render/graphics_quality.hpp"
#include "engine/render/post_effect_contributors.hpp"
#include "engine/render/render_settings.hpp"

namespace sky {

class PreferenceStore;
class PhysicsWorld;
class LocalServices;
struct PlatformServices;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world class-wide instances resolve in (see WorldInstance): the one whose frame, scene
  // build or teardown is under way on this thread, else the one a Scope names, else the one
  // made last. Null when none is alive.
  static World* current() { return current_ ? current_ : (live_.empty() ? nullptr : live_.back()); }
  class Scope {
   public:
    explicit Scope(World& w) : previous_(current_) { current_ = &w; }
    ~Scope() { current_ = previous_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    World* previous_;
  };
  void* instance_slot(const void* key) const {
    auto it = instances_.find(key);
    return it == instances_.end() ? nullptr : it->second;
  }
  void set_instance_slot(const void* key, void* value) { instances_[key] = value; }

  // The world's part of one frame of `real_dt` seconds of wall-clock time, in the order written
  // at the top of FrameDriver::run_frame: `update_frame` runs up to the picture, `end_frame`
  // after the picture and the sound. `run_frame` is both, for a world with nothing to draw (tests).
  void update_frame(double real_dt);
  void end_frame();
  void run_frame(double real_dt) {
    update_frame(real_dt);
    end_frame();
  }
  uint64_t frame_count() const { return frame_; }

  Time& time() { return time_; }
  InputLayer& input() { return input_; }
  SceneManager& scenes() { return scenes_; }
  const SceneManager& scenes() const { return scenes_; }
  RoutineScheduler& routines() { return routines_; }
  const RoutineScheduler& routines() const { return routines_; }
  RenderSettings& render_settings() { return render_settings_; }
  // The game's events (an enemy going down, ...) and who hears them, per world.
  EventChannels& events() { return events_; }
  std::mt19937& rng() { return rng_; }
  void seed(uint32_t s) { rng_.seed(s); }
  // Whole number in [min, max) (max excluded), and a float in [min, max].
  int random_range(int min, int max);
  float random_range(float min, float max);

  // The store is always present (an in-memory one until the app hands over the real one).
  PreferenceStore& store() { return *store_; }
  void set_store(std::shared_ptr<PreferenceStore> s);
  // Every world has services: in-memory local ones until the app hands over its own.
  PlatformServices& services() { return *services_; }
  void set_services(std::shared_ptr<PlatformServices> s);
  // The in-memory bundle behind the default services (null once replaced).
  LocalServices* default_services() const { return default_services_.get(); }
  PhysicsWorld* physics() const { return physics_.get(); }
  void set_physics(std::unique_ptr<PhysicsWorld> p);
  // What the game adds to each frame's full-screen effect (registered at set-up).
  PostEffectContributors& post_effect_contributors() { return post_effect_contributors_; }
  // The graphics quality the frames are drawn at, kept up to date by the frame driver (none
  // where nothing is drawn by a real renderer's choice): the settings light it even while the
  // player has chosen none and the machine's automatic level is in force.
  std::optional<GraphicsQuality> graphics_quality_in_force() const { return graphics_quality_in_force_; }
  void set_graphics_quality_in_force(GraphicsQuality q) { graphics_quality_in_force_ = q; }

  // Objects. New objects come alive (created/enabled moments) at the end of the current frame
  // phase, or when a scene builder finishes; their first update is in the next frame.
  GameObject& create_object(const std::string& name, GameObject* parent = nullptr);
  void destroy(GameObject* obj, float delay_seconds = 0);
  void destroy(Behaviour* b);
  void settle_new_objects();
  void destroy_scene_objects(int scene_id);
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // First active object with this name / tag.
  GameObject* find(std::string_view name) const;
  GameObject* find_with_tag(std::string_view tag) const;
  std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
  template <class T>
  T* find_object_of_type(bool include_inactive = false) const {
    for (auto& o : objects_) {
      if (o->destroy_pending_ || (!include_inactive && !o->active_in_hierarchy())) continue;
      if (T* t = o->get<T>()) return t;
    }
    return nullptr;
  }
  // Every behaviour that is a T on the objects not yet freed, in the order a walk over the
  // objects and their behaviours meets them (destroyed ones and inactive objects included).
  template <class T>
  ComponentIndex::Range<T> components() const {
    return components_.of<T>(objects_);
  }
  // For each object in turn, the T its get<T>() gives (objects without one are passed over),
  // until `fn` returns true.
  template <class T, class Fn>
  void for_each_object_component(Fn&& fn) const {
    const GameObject* visited = nullptr;
    for (T* t : components<T>()) {
      const Behaviour& b = *t;
      if (b.destroyed_ || b.object_ == visited) continue;
      visited = b.object_;
      if (fn(*t)) return;
    }
  }
  // The live behaviour of a class by its bound name: an enabled one first, else any.
  Behaviour* find_behaviour(const std::string& class_name) const;
  // Every live behaviour of a class by its bound name, enabled or not, in object order.
  std::vector<Behaviour*> live_behaviours(const std::string& class_name) const;

  // Calls by name after a delay of scaled seconds (cancelled when the target is destroyed).
  void invoke(Behaviour* target, const std::string& op, float delay);
  void cancel_invoke(const Behaviour* target, const std::string& op);
  bool is_invoking(const Behaviour* target, const std::string& op) const;

  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  // On quit: every live behaviour hears on_quit, the scenes are torn down, the store flushed.
  void shutdown();

  // Called by Behaviour/GameObject when activity changes.
  void refresh_behaviour(Behaviour& b);

  // Grows whenever what the hierarchy shows may have changed: an object created, shown (also
  // when already shown: panels stack by it), hidden, given a new parent or destroyed, a
  // behaviour added, enabled, disabled or destroyed. What is worked out from the hierarchy alone
  // (which UI panels cover which) is kept until it grows; positions, colours and flags of
  // behaviours move without it and are read live.
  uint64_t hierarchy_version() const { return hierarchy_version_; }
  void hierarchy_changed() { ++hierarchy_version_; }
  // One T per world, made on first use, for such values: shared by everyone who asks in a frame
  // (the camera, the sound and the UI drawing each ask which panel is in front).
  template <class T>
  T& derived() const {
    std::shared_ptr<void>& slot = derived_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  friend class GameObject;
  void destroy_now(GameObject* obj);
  template <class Fn>
  void for_each_running(Fn&& fn);
  void run_starts();
  void run_physics();
  void run_invokes();

  Time time_;
  InputLayer input_;
  RenderSettings render_settings_;
  std::optional<GraphicsQuality> graphics_quality_in_force_;
  EventChannels events_;
  SceneManager scenes_;
  RoutineScheduler routines_;
  std::mt19937 rng_{12345};
  std::shared_ptr<PreferenceStore> store_;
  std::shared_ptr<LocalServices> default_services_;
  std::shared_ptr<PlatformServices> services_;
  std::unique_ptr<PhysicsWorld> physics_;
  PostEffectContributors post_effect_contributors_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::unordered_map<const void*, void*> instances_;  // WorldInstance slots, by the class's instance
  static thread_local World* current_;             // named by a Scope
  static thread_local std::vector<World*> live_;   // alive, oldest first
  mutable ComponentIndex components_;  // kinds are listed the first time they are asked for
  std::vector<Ref<GameObject>> unsettled_;
  std::vector<Ref<Behaviour>> start_queue_;
  struct TimedDestroy {
    Ref<GameObject> obj;
    double due;
  };
  std::vector<TimedDestroy> timed_destroys_;
  std::vector<Ref<GameObject>> pending_destroys_;
  struct Invoke {
    Ref<Behaviour> target;
    std::string op;
    double due;
    uint64_t order;
  };
  std::vector<Invoke> invokes_;
  uint64_t invoke_order_ = 0;
  double physics_accumulator_ = 0;
  uint64_t frame_ = 0;
  uint64_t hierarchy_version_ = 0;
  mutable std::unordered_map<std::type_index, std::shared_ptr<void>> derived_;
  bool quit_requested_ = false;
  bool shut_down_ = false;
};

}  // namespace sky
