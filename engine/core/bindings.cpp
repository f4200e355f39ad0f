/*
 * Finds a behaviour's class table by its bound name, then runs, reads or writes a member through
 * the functions a Binder stored there. Bindings::ensure must have filled that table first, or the
 * name counts as unknown. Unknown names give false or an empty Value, while a wiring check can
 * also end the process.
 */
#include "engine/core/bindings.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.hpp"

namespace sky {

Bindings& Bindings::global() {
  static Bindings b;
  return b;
}

const ClassBinding* Bindings::find(const std::string& class_name) const {
  auto it = classes_.find(class_name);
  return it == classes_.end() ? nullptr : &it->second;
}

bool Bindings::binds(const Behaviour& target, const std::string& op) const {
  const ClassBinding* cb = find(target.class_name());
  return cb && cb->ops.count(op);
}

// The fault is logged and recorded before the fatal test, so it still counts when the stop is
// turned off.
void Bindings::check_wiring(const Behaviour& target, const std::string& op, const char* how) const {
  if (binds(target, op)) return;
  const std::string msg = std::string(how) + " names \"" + op + "\", which " + target.class_name() +
                          " does not bind";
  Log::error(msg);
  wiring_faults_.push_back(msg);
  if (wiring_faults_fatal_) {
    // The diagnostic log may be off for the run: say it where a developer sees it.
    std::fprintf(stderr, "wiring fault: %s\n", msg.c_str());
    std::abort();
  }
}

bool Bindings::call(Behaviour& target, const std::string& op, const OpArgs& args, std::string* error) const {
  const ClassBinding* cb = find(target.class_name());
  if (!cb || !cb->ops.count(op)) {
    const std::string msg = "no operation \"" + op + "\" is bound on " + target.class_name();
    Log::once("bind-op:" + target.class_name() + "." + op, msg);
    if (error) *error = msg;
    return false;
  }
  std::string err;
  // The stored function checks and parses the arguments before it touches the target, so false
  // means the operation did not run.
  if (!cb->ops.at(op)(target, args, err)) {
    Log::warn(err);
    if (error) *error = err;
    return false;
  }
  return true;
}

Value Bindings::read(Behaviour& target, const std::string& field) const {
  std::string name = field;
  long index = -1;
  // For "scores[2]" the bracket is at 6 and the size is 9, so the name is "scores" and the one
  // character at 7 gives index 2.
  if (auto open = field.find('['); open != std::string::npos && field.back() == ']') {
    name = field.substr(0, open);
    try {
      index = std::stol(field.substr(open + 1, field.size() - open - 2));
    } catch (...) {
      Log::once("bind-index:" + field, "bad index in field \"" + field + "\"");
      return {};
    }
  }
  const ClassBinding* cb = find(target.class_name());
  if (!cb || !cb->fields.count(name)) {
    Log::once("bind-field:" + target.class_name() + "." + name,
              "no field \"" + name + "\" is bound on " + target.class_name());
    return {};
  }
  Value v = cb->fields.at(name)(target);
  if (index < 0) return v;
  const Value::List* l = v.list();
  // A field that is no list, or an index past the end, reads as empty without a log line.
  if (!l || index >= static_cast<long>(l->size())) return {};
  return (*l)[static_cast<size_t>(index)];
}

bool Bindings::write(Behaviour& target, const std::string& field, const std::string& text, std::string& error) const {
  const ClassBinding* cb = find(target.class_name());
  if (!cb || !cb->fields.count(field)) return error = target.class_name() + " has no bound field \"" + field + "\"", false;
  // Computed, list and pointer fields have a reader but no writer, so they stop here.
  auto it = cb->writers.find(field);
  if (it == cb->writers.end())
    return error = target.class_name() + "." + field + " is not a flag, number or text that can be set", false;
  return it->second(target, text, error);
}

}  // namespace sky
