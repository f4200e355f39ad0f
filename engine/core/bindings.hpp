#pragma once
// Operations and fields of behaviour classes reachable by their bound names: buttons, calls
// scheduled by name and scenario scripts use these. Each class declares them once in a static
// `bind(Binder<T>&)`; the table is filled the first time an instance of the class is created.
#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/value.hpp"

namespace sky {

using OpArgs = std::vector<std::string>;

struct ClassBinding {
  std::string name;
  // Returns false (and fills `error`) when the arguments do not fit the operation.
  std::map<std::string, std::function<bool(Behaviour&, const OpArgs&, std::string& error)>> ops;
  std::map<std::string, std::function<Value(Behaviour&)>> fields;
  // Stored flags, numbers and texts can also be written from text (scripts set what no button
  // reaches); false (and `error`) when the text does not fit the field.
  std::map<std::string, std::function<bool(Behaviour&, const std::string&, std::string& error)>> writers;
  unsigned generation = 0;  // the Bindings generation this table was filled in
};

namespace binding_detail {
template <class T>
bool parse_arg(const std::string& s, T& out) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, std::string>) {
    out = s;
    return true;
  } else if constexpr (std::is_same_v<D, bool>) {
    if (s == "true" || s == "1") return out = true, true;
    if (s == "false" || s == "0") return out = false, true;
    return false;
  } else if constexpr (std::is_integral_v<D>) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
  } else if constexpr (std::is_floating_point_v<D>) {
    try {
      size_t used = 0;
      out = static_cast<D>(std::stod(s, &used));
      return used == s.size();
    } catch (...) {
      return false;
    }
  } else {
    static_assert(sizeof(T) == 0, "bound operations take int, float, bool or text arguments");
  }
}

template <class M>
Value to_value(const M& m) {
  if constexpr (std::is_same_v<M, bool> || std::is_same_v<M, std::string> || std::is_same_v<M, glm::vec3>) return Value(m);
  else if constexpr (std::is_integral_v<M>) return Value(static_cast<int64_t>(m));
  else if constexpr (std::is_floating_point_v<M>) return Value(static_cast<double>(m));
  else if constexpr (std::is_pointer_v<M>) {
    using P = std::remove_cv_t<std::remove_pointer_t<M>>;
    if constexpr (std::is_same_v<P, GameObject>) return Value(const_cast<GameObject*>(m));
    else if constexpr (std::is_base_of_v<Behaviour, P>) return m ? Value(&m->game_object()) : Value(static_cast<GameObject*>(nullptr));
    else static_assert(sizeof(M) == 0, "unsupported field pointer type");
  } else if constexpr (requires { m.get(); typename M::element_type; }) {
    return to_value(m.get());
  } else if constexpr (requires { m.get(); }) {  // Ref<T>
    return to_value(m.get());
  } else if constexpr (requires { m.begin(); m.end(); m.size(); }) {
    Value::List l;
    for (const auto& e : m) l.push_back(to_value(e));
    return Value(std::move(l));
  } else {
    static_assert(sizeof(M) == 0, "unsupported field type");
  }
}
}  // namespace binding_detail

template <class T>
class Binder {
 public:
  explicit Binder(ClassBinding& b) : b_(b) {}

  template <class R, class... A>
  void op(const std::string& name, R (T::*fn)(A...)) {
    b_.ops[name] = [fn, name](Behaviour& self, const OpArgs& args, std::string& error) {
      if (args.size() != sizeof...(A)) {
        error = name + " takes " + std::to_string(sizeof...(A)) + " argument(s), got " + std::to_string(args.size());
        return false;
      }
      std::tuple<std::decay_t<A>...> parsed;
      bool ok = true;
      size_t i = 0;
      std::apply([&](auto&... a) { ((ok = ok && binding_detail::parse_arg(args[i++], a)), ...); }, parsed);
      if (!ok) {
        error = "cannot read the arguments of " + name;
        return false;
      }
      std::apply([&](auto&... a) { (static_cast<T&>(self).*fn)(a...); }, parsed);
      return true;
    };
  }

  // An operation without arguments written as a function of the object: for names made from
  // loaded data (one per mode, say) rather than written in the class.
  template <class F>
  void op_fn(const std::string& name, F fn) {
    b_.ops[name] = [fn, name](Behaviour& self, const OpArgs& args, std::string& error) {
      if (!args.empty()) {
        error = name + " takes 0 argument(s), got " + std::to_string(args.size());
        return false;
      }
      fn(static_cast<T&>(self));
      return true;
    };
  }

  template <class M>
  void field(const std::string& name, M T::*member) {
    b_.fields[name] = [member](Behaviour& self) { return binding_detail::to_value(static_cast<T&>(self).*member); };
    if constexpr (std::is_same_v<M, bool> || std::is_same_v<M, std::string> || std::is_arithmetic_v<M>) {
      b_.writers[name] = [member, name](Behaviour& self, const std::string& text, std::string& error) {
        M parsed{};
        if (!binding_detail::parse_arg(text, parsed)) return error = "cannot read \"" + text + "\" as the value of " + name, false;
        static_cast<T&>(self).*member = parsed;
        return true;
      };
    }
  }

  // A computed field: read through `getter` each time, never stored.
  template <class F>
  void field_fn(const std::string& name, F getter) {
    b_.fields[name] = [getter](Behaviour& self) { return binding_detail::to_value(getter(static_cast<T&>(self))); };
  }

 private:
  ClassBinding& b_;
};

class Bindings {
 public:
  static Bindings& global();

  const ClassBinding* find(const std::string& class_name) const;
  template <class T>
  void ensure(const std::string& class_name) {
    if (class_name.empty()) return;
    if (auto it = classes_.find(class_name); it != classes_.end() && it->second.generation == generation_) return;
    auto& cb = classes_[class_name];
    cb.name = class_name;
    cb.generation = generation_;
    if constexpr (requires(Binder<T>& b) { T::bind(b); }) {
      Binder<T> b(cb);
      T::bind(b);
    }
  }

  // Some classes bind names made from loaded data (one operation per mode, say): when that data
  // is replaced, each class binds again as its next object is made. Names bound before stay
  // bound, so objects alive across the change keep working.
  void data_changed() { ++generation_; }

  // Whether the class of `target` binds the operation `op`.
  bool binds(const Behaviour& target, const std::string& op) const;
  // Wiring made by name (a button's call, a call scheduled by name) is checked when it is made,
  // not when someone first presses the button: a name the target's class does not bind is a
  // fault of the scene, logged at once as an error and counted. Debug builds stop on it (a
  // mistyped name in a builder fails the first test that builds that scene), release builds
  // play on and the call does nothing when it comes.
  void check_wiring(const Behaviour& target, const std::string& op, const char* how) const;
  size_t wiring_faults() const { return wiring_faults_.size(); }
  const std::vector<std::string>& wiring_fault_texts() const { return wiring_faults_; }
  // Tests that mis-wire on purpose turn the stop off for their run.
  void set_wiring_faults_fatal(bool fatal) { wiring_faults_fatal_ = fatal; }

  // Calls `op` on `target`; an unknown name is logged once and does nothing.
  bool call(Behaviour& target, const std::string& op, const OpArgs& args = {}, std::string* error = nullptr) const;
  // Reads a field: "name" or "name[index]". Unknown names give an empty value (and log once).
  Value read(Behaviour& target, const std::string& field) const;
  // Writes a stored flag, number or text field from text; false (and `error`) otherwise.
  bool write(Behaviour& target, const std::string& field, const std::string& text, std::string& error) const;

 private:
  std::map<std::string, ClassBinding> classes_;
  mutable std::vector<std::string> wiring_faults_;
  unsigned generation_ = 0;
#ifdef NDEBUG
  bool wiring_faults_fatal_ = false;
#else
  bool wiring_faults_fatal_ = true;
#endif
};

template <class T>
void ensure_bindings(const std::string& class_name) {
  Bindings::global().ensure<T>(class_name);
}

}  // namespace sky
