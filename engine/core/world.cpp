/*
 * Drives the game frame by frame and governs the life of objects and behaviours. update_frame runs
 * starts, physics steps, updates, routines, scheduled calls and late updates in that order;
 * end_frame then carries out queued destructions, activates loaded scenes and frees memory. New
 * objects wait in unsettled_ until settle_new_objects marks them built, after which
 * refresh_behaviour sends on_created and on_enable and queues on_start. Destroying an object
 * during a frame just marks it, so pointers held by running loops stay valid until end_frame
 * erases it.
 */
#include "engine/core/world.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/platform/local_services.hpp"
#include "engine/store/preference_store.hpp"

namespace sky {

World::World()
    : scenes_(*this),
      routines_(*this),
      store_(std::make_shared<MemoryPreferenceStore>()),
      default_services_(std::make_shared<LocalServices>()),
      services_(std::make_shared<PlatformServices>(default_services_->view(store_.get()))) {
  live_.push_back(this);
}

// Each thread has its own current world and its own list, so a world has to be destroyed on the
// thread that made it to be taken out of live_.
thread_local World* World::current_ = nullptr;
thread_local std::vector<World*> World::live_;

World::~World() {
  {
    Scope here(*this);  // behaviours torn down clear their instances in this world
    // Tear down without on_quit: a world dropped by a test is not a quitting game.
    routines_.clear();
    for (auto& o : objects_)
      if (!o->parent_) destroy_now(o.get());
    // Cleared while the scope is still open, so destructors of objects and behaviours also run
    // inside it.
    objects_.clear();
  }
  if (current_ == this) current_ = nullptr;
  std::erase(live_, this);
}

// Steps 1 to 5 of the frame order (FrameDriver::run_frame); device input was polled just before.
void World::update_frame(double real_dt) {
  Scope here(*this);
  ++frame_;
  // Fetched remote values become active here, on the main thread, never on a worker.
  if (services_->remote_config) services_->remote_config->poll();
  input_.begin_frame();
  time_.begin_frame(real_dt);
  // Loads are given real time, so a time scale of 0 does not hold them up.
  scenes_.advance_loads(real_dt);
  run_starts();
  // Settling follows each phase, so objects made by its callbacks come alive before the next one
  // and not in the middle of a loop. Their on_start waits for run_starts in the next frame, and
  // until then for_each_running skips them.
  settle_new_objects();

  run_physics();

  for_each_running([](Behaviour& b) { b.on_update(); });
  settle_new_objects();

  routines_.resume_ready();
  run_invokes();
  settle_new_objects();

  for_each_running([](Behaviour& b) { b.on_late_update(); });
  settle_new_objects();
}

void World::run_starts() {
  // The queue is moved out first: a start queued by an on_start below lands in the emptied member
  // and runs next frame.
  auto queue = std::move(start_queue_);
  start_queue_.clear();
  for (auto& ref : queue) {
    Behaviour* b = ref.get();
    if (!b || b->destroyed_) continue;
    // Cleared even when the start is skipped, so a behaviour disabled before its start is queued
    // again by refresh_behaviour once it is enabled.
    b->start_queued_ = false;
    if (!b->enable_notified_ || b->started_) continue;
    b->started_ = true;
    b->on_start();
  }
}

void World::run_physics() {
  if (time_.time_scale() <= 0) return;
  // What is left carries over: from an empty accumulator, a frame of 0.05 s runs two steps of 0.02
  // and keeps 0.01.
  physics_accumulator_ += time_.scaled_frame_step();
  // A stalled frame replays at most this many steps; the rest of the backlog is dropped.
  constexpr int kMaxStepsPerFrame = 10;
  int steps = 0;
  // The small tolerance lets a sum that rounding left just short of a full step still count as
  // one.
  while (physics_accumulator_ >= Time::kFixedStep - 1e-9 && steps < kMaxStepsPerFrame) {
    physics_accumulator_ -= Time::kFixedStep;
    ++steps;
    time_.set_in_fixed_step(true);
    for_each_running([](Behaviour& b) { b.on_fixed_update(); });
    settle_new_objects();
    if (physics_) physics_->step(static_cast<float>(Time::kFixedStep));
    time_.set_in_fixed_step(false);
    settle_new_objects();
  }
  // A step of 1/3 s holds 16 fixed steps; 10 run, and the remaining 0.133 s is cut to 0.02, one
  // step for the next frame.
  if (steps == kMaxStepsPerFrame) physics_accumulator_ = std::min(physics_accumulator_, Time::kFixedStep);
}

// A template rather than a std::function: it runs for every behaviour several times a frame.
template <class Fn>
void World::for_each_running(Fn&& fn) {
  // Index loops over a fixed count: objects and behaviours added meanwhile wait for next frame.
  const size_t n = objects_.size();
  for (size_t i = 0; i < n && i < objects_.size(); ++i) {
    // Fetched by index on each turn because a callback that creates objects can reallocate the
    // list; the object itself stays where it is.
    GameObject* o = objects_[i].get();
    if (!o->built_ || o->destroy_pending_ || !o->active_in_hierarchy()) continue;
    const size_t m = o->behaviours_.size();
    for (size_t j = 0; j < m && j < o->behaviours_.size(); ++j) {
      Behaviour& b = *o->behaviours_[j];
      if (b.started_ && b.enable_notified_ && !b.destroyed_) fn(b);
      // The callback may have deactivated its own object or a parent, and then the remaining
      // behaviours must not run.
      if (!o->active_in_hierarchy()) break;
    }
  }
}

// Brings what a behaviour has been told into line with its current state. on_created is sent once,
// the first time its object is active; on_enable and on_disable are sent only when the wanted
// state differs from the last one notified.
void World::refresh_behaviour(Behaviour& b) {
  ++hierarchy_version_;
  GameObject& o = *b.object_;
  if (b.destroyed_ || !o.built_ || o.destroy_pending_) return;
  if (!b.created_ && o.active_in_hierarchy()) {
    b.created_ = true;
    b.on_created();
  }
  // Worked out after on_created, which may itself disable or destroy the behaviour or deactivate
  // its object.
  const bool want = b.enabled_ && o.active_in_hierarchy() && b.created_ && !b.destroyed_;
  if (want && !b.enable_notified_) {
    // Set before the callback, so a nested refresh from inside on_enable does not send it twice.
    b.enable_notified_ = true;
    b.on_enable();
    // started_ is not cleared on disable, so enabling again sends on_enable but no second
    // on_start.
    if (!b.started_ && !b.start_queued_) {
      b.start_queued_ = true;
      start_queue_.push_back(&b);
    }
  } else if (!want && b.enable_notified_) {
    b.enable_notified_ = false;
    b.on_disable();
  }
  // A deactivated object's routines stop; a merely disabled behaviour keeps its own.
  if (!o.active_in_hierarchy()) routines_.stop_all(&b);
}

GameObject& World::create_object(const std::string& name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(*this, name, parent ? parent->scene_id() : scenes_.current_scene_id());
  GameObject& ref = *obj;
  ++hierarchy_version_;
  objects_.push_back(std::move(obj));
  // Until it is settled the object counts as unbuilt and refresh_behaviour ignores it, so the
  // caller can add behaviours and set them up before on_created.
  unsettled_.push_back(&ref);
  if (parent) ref.set_parent(parent, false);
  return ref;
}

void World::settle_new_objects() {
  // Loops because the callbacks sent by refresh_active may create further objects.
  while (!unsettled_.empty()) {
    auto batch = std::move(unsettled_);
    unsettled_.clear();
    // The whole batch is marked built before any refresh; otherwise a child reached through its
    // parent would still be unbuilt and be passed over.
    for (auto& r : batch)
      if (GameObject* o = r.get()) o->built_ = true;
    // Roots first, in creation order; children come alive through their parent.
    for (auto& r : batch) {
      GameObject* o = r.get();
      if (!o || o->destroy_pending_) continue;
      if (o->parent_ && std::any_of(batch.begin(), batch.end(), [&](auto& q) { return q.get() == o->parent_; }))
        continue;
      o->refresh_active();
    }
  }
}

// Only queues the object: it stays alive and findable until end_frame. The delay runs on scaled
// time, so a pause holds it.
void World::destroy(GameObject* obj, float delay_seconds) {
  if (!obj || obj->destroy_pending_) return;
  if (delay_seconds > 0) timed_destroys_.push_back({obj, time_.time() + delay_seconds});
  else pending_destroys_.push_back(obj);
}

void World::destroy(Behaviour* b) {
  if (!b || b->destroyed_) return;
  ++hierarchy_version_;
  if (b->enable_notified_) {
    b->enable_notified_ = false;
    b->on_disable();
  }
  routines_.stop_all(b);
  // A behaviour whose object was never active got no on_created, and so gets no on_destroy either.
  if (b->created_) b->on_destroy();
  b->destroyed_ = true;
  cancel_invoke(b, {});
  // The behaviour's memory goes with its object; it is skipped from now on.
}

void World::destroy_now(GameObject* obj) {
  if (!obj || obj->destroy_pending_) return;
  ++hierarchy_version_;
  // Marked before any callback, so a nested destroy of the same object returns at the top.
  obj->destroy_pending_ = true;
  // Children go before their parent's behaviours are told. Indexing stays valid if a callback adds
  // a child meanwhile.
  for (size_t i = 0; i < obj->children_.size(); ++i) destroy_now(obj->children_[i]);
  for (auto& b : obj->behaviours_) {
    if (b->destroyed_) continue;
    if (b->enable_notified_) {
      b->enable_notified_ = false;
      b->on_disable();
    }
    routines_.stop_all(b.get());
  }
  // A second pass, so all behaviours of the object are disabled before the first on_destroy.
  for (auto& b : obj->behaviours_) {
    if (b->destroyed_) continue;
    if (b->created_) b->on_destroy();
    b->destroyed_ = true;
  }
}

// Starts from the topmost objects of the scene, those with no parent or with one from another
// scene; destroy_now takes everything below them.
void World::destroy_scene_objects(int scene_id) {
  for (auto& o : objects_)
    if (o->scene_id_ == scene_id && (!o->parent_ || o->parent_->scene_id_ != scene_id)) destroy_now(o.get());
}

// Step 8 of the frame order, after the picture and the sound.
void World::end_frame() {
  Scope here(*this);
  const double now = time_.time();
  for (auto& t : timed_destroys_)
    if (t.obj && now >= t.due) pending_destroys_.push_back(t.obj);
  std::erase_if(timed_destroys_, [now](const TimedDestroy& t) { return !t.obj || now >= t.due; });
  for (auto& r : pending_destroys_) destroy_now(r.get());
  pending_destroys_.clear();

  // Comes before the freeing below, so objects destroyed by a scene change are freed in this same
  // frame.
  scenes_.activate_finished();
  // A child given to an object after that object's destroy (a scene builder or a destroy moment
  // parenting to it) goes with it, as every child does: it must not outlive its parent's memory.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (!o->destroy_pending_ && o->parent_ && o->parent_->destroy_pending_) destroy_now(o);
  }
  // Free what was destroyed: detach from surviving parents, then drop the objects.
  std::erase_if(invokes_, [](const Invoke& i) { return !i.target || i.target->destroyed_; });
  bool any_freed = false;
  for (auto& o : objects_) {
    if (!o->destroy_pending_) continue;
    any_freed = true;
    // A parent that is going too needs no detaching, as its child list is freed with it.
    if (o->parent_ && !o->parent_->destroy_pending_) {
      auto& sib = o->parent_->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), o.get()), sib.end());
    }
  }
  if (any_freed) {
    ++hierarchy_version_;  // what was worked out may still name the freed objects
    components_.drop_freed_objects();
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroy_pending_; });
  }
  store_->persist();
}

GameObject* World::find(std::string_view name) const {
  for (auto& o : objects_)
    if (o->name_ == name && !o->destroy_pending_ && o->active_in_hierarchy()) return o.get();
  return nullptr;
}

GameObject* World::find_with_tag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->tag_ == tag && !o->destroy_pending_ && o->active_in_hierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::find_all_with_tag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->tag_ == tag && !o->destroy_pending_ && o->active_in_hierarchy()) out.push_back(o.get());
  return out;
}

// Prefers the first enabled match in list order; failing that, returns the first one not
// destroyed, even if it is disabled or its object inactive.
Behaviour* World::find_behaviour(const std::string& class_name) const {
  Behaviour* fallback = nullptr;
  for (auto& o : objects_) {
    if (o->destroy_pending_) continue;
    for (auto& b : o->behaviours_) {
      if (b->destroyed_ || b->class_name_ != class_name) continue;
      if (b->enable_notified_) return b.get();
      if (!fallback) fallback = b.get();
    }
  }
  return fallback;
}

std::vector<Behaviour*> World::live_behaviours(const std::string& class_name) const {
  std::vector<Behaviour*> out;
  for (auto& o : objects_) {
    if (o->destroy_pending_) continue;
    for (auto& b : o->behaviours_)
      if (!b->destroyed_ && b->class_name_ == class_name) out.push_back(b.get());
  }
  return out;
}

// max is excluded: (0, 3) gives 0, 1 or 2. An empty or reversed range returns min without drawing
// a number.
int World::random_range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(rng_);
}

float World::random_range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(rng_);
}

void World::set_store(std::shared_ptr<PreferenceStore> s) {
  if (!s) return;
  store_ = std::move(s);
  // services_ holds a plain pointer, which must follow the swap or it would still name the old
  // store.
  services_->store = store_.get();
}
void World::set_services(std::shared_ptr<PlatformServices> s) {
  if (!s) return;
  services_ = std::move(s);
  // Services that bring their own store keep it; the others share the world's.
  if (!services_->store) services_->store = store_.get();
  default_services_.reset();
}
void World::set_physics(std::unique_ptr<PhysicsWorld> p) { physics_ = std::move(p); }

void World::invoke(Behaviour* target, const std::string& op, float delay) {
  if (!target) return;
  Bindings::global().check_wiring(*target, op, "a call scheduled by name");
  // A negative delay counts as 0. The rising order number keeps calls due at the same moment in
  // the order they were scheduled.
  invokes_.push_back({target, op, time_.time() + std::max(0.0f, delay), invoke_order_++});
}

void World::cancel_invoke(const Behaviour* target, const std::string& op) {
  // An empty op matches every call scheduled for the target.
  std::erase_if(invokes_, [&](const Invoke& i) { return i.target.get() == target && (op.empty() || i.op == op); });
}

bool World::is_invoking(const Behaviour* target, const std::string& op) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const Invoke& i) { return i.target.get() == target && (op.empty() || i.op == op); });
}

void World::run_invokes() {
  const double now = time_.time();
  // Due calls are copied out and removed before the first one runs, so an operation may schedule
  // again without disturbing the loop; a repeat with no delay runs next frame.
  std::vector<Invoke> due;
  for (auto& i : invokes_)
    if (now >= i.due) due.push_back(i);
  std::erase_if(invokes_, [now](const Invoke& i) { return now >= i.due; });
  std::sort(due.begin(), due.end(), [](const Invoke& a, const Invoke& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& i : due)
    if (Behaviour* b = i.target.get(); b && !b->destroyed_) Bindings::global().call(*b, i.op);
}

void World::shutdown() {
  if (shut_down_) return;
  shut_down_ = true;
  // Every on_quit comes before the first destruction, so behaviours can still reach each other's
  // objects while quitting.
  for (auto& o : objects_)
    for (auto& b : o->behaviours_)
      if (b->created_ && !b->destroyed_) b->on_quit();
  for (auto& s : scenes_.loaded()) destroy_scene_objects(s.id);
  routines_.clear();
  // Last, so that values stored during on_quit and on_destroy are included.
  store_->flush();
}

}  // namespace sky
