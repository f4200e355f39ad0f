/*
 * Gives a behaviour access to its object and world. Routines and delayed calls are held by the
 * world and filed under this behaviour, so it must be attached to an object before using them.
 */
#include "engine/core/behaviour.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace sky {

Transform& Behaviour::transform() const { return object_->transform(); }
World& Behaviour::world() const { return object_->world(); }
Time& Behaviour::time() const { return object_->world().time(); }

// The flag changes before the world refreshes, so the refresh sees the new state; setting the same
// value does nothing.
void Behaviour::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  world().refresh_behaviour(*this);
}

// Checks the object's active state but not enabled_, so a disabled behaviour can still start
// routines.
RoutineHandle Behaviour::start_routine(Routine r) {
  if (!r) return {};
  if (destroyed_ || !object_->active_in_hierarchy()) {
    // Same rule as a deactivated object: its routines do not run.
    Log::once("routine-inactive:" + object_->name(),
              "a routine of " + class_name_ + " on inactive object \"" + object_->name() + "\" was not started");
    return {};
  }
  return world().routines().start(this, std::move(r));
}

// Clears the caller's handle, so stopping twice is harmless.
void Behaviour::stop_routine(RoutineHandle& h) {
  if (h) world().routines().stop(h);
  h = {};
}

void Behaviour::stop_all_routines() { world().routines().stop_all(this); }

void Behaviour::invoke(const std::string& op, float delay) { world().invoke(this, op, delay); }
void Behaviour::cancel_invoke(const std::string& op) { world().cancel_invoke(this, op); }
bool Behaviour::is_invoking(const std::string& op) const { return world().is_invoking(this, op); }

}  // namespace sky
