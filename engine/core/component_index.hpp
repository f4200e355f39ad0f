#pragma once
// The world's behaviours grouped by kind (a class and every class derived from it), so that what
// runs every frame (the listener and the sound sources, the drawn camera, the meshes) visits its
// own kind instead of asking every behaviour of every object what it is.
//
// A kind's list is made the first time it is asked for and kept up to date from then on: a
// behaviour joins the moment it is added to an object, and leaves when its object is freed at the
// end of the frame. A list holds what a walk over the objects and their behaviours would meet, in
// the same order: destroyed behaviours and those on inactive or destroy-pending objects included,
// so callers filter exactly as such a walk would.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/behaviour_cast.hpp"

namespace sky {

class GameObject;

class ComponentIndex {
 public:
  struct Entry {
    Behaviour* behaviour;
    void* as_kind;  // the behaviour as the kind's class (the cast done once, when it joined)
    uint64_t object_id;  // objects are listed in the order they were made, which ids follow
  };

  // Every behaviour that is a T, in walk order. Walk it with a plain loop that adds no
  // behaviour meanwhile (a new one could land in the middle of the list).
  template <class T>
  class Range {
   public:
    class Iterator {
     public:
      explicit Iterator(const Entry* e) : e_(e) {}
      T* operator*() const { return static_cast<T*>(e_->as_kind); }
      Iterator& operator++() {
        ++e_;
        return *this;
      }
      bool operator!=(const Iterator& o) const { return e_ != o.e_; }

     private:
      const Entry* e_;
    };
    explicit Range(const std::vector<Entry>& v) : v_(v) {}
    Iterator begin() const { return Iterator(v_.data()); }
    Iterator end() const { return Iterator(v_.data() + v_.size()); }
    size_t size() const { return v_.size(); }

   private:
    const std::vector<Entry>& v_;
  };

  // `objects` is the world's list, read when the kind is first asked for.
  template <class T>
  Range<T> of(const std::vector<std::unique_ptr<GameObject>>& objects) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    return Range<T>(kind(kind_id<T>(), &cast_to<T>, objects).entries);
  }

  // Called as a behaviour is added to a live or building object.
  void add(Behaviour& b);
  // Called just before the world frees its destroy-pending objects.
  void drop_freed_objects();

 private:
  using Cast = void* (*)(Behaviour&);
  struct Kind {
    Cast cast = nullptr;
    std::vector<Entry> entries;
  };
  template <class T>
  static void* cast_to(Behaviour& b) {
    return behaviour_cast<T>(&b);
  }
  static size_t next_kind_id();
  template <class T>
  static size_t kind_id() {
    static const size_t id = next_kind_id();
    return id;
  }
  Kind& kind(size_t id, Cast cast, const std::vector<std::unique_ptr<GameObject>>& objects);
  static void insert(Kind& k, Behaviour& b, void* as_kind);

  std::vector<std::unique_ptr<Kind>> kinds_;  // by kind id; null until first asked for
};

}  // namespace sky
