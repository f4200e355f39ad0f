#pragma once
// The storage behind each content registry: entries under unique names, handed out as handles in
// registration order. Append-only, so a handle stays valid (and its data unchanged) for the run;
// a consumer that caches uploads (GPU buffers, mixed clips) compares count() to see what is new.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/content_handle.hpp"
#include "engine/core/log.hpp"

namespace sky {

template <class Handle, class Entry>
class NamedRegistry {
 public:
  // A name that is taken keeps its first entry: the handle it already has is returned (and the
  // clash logged once, since it means two pieces of content chose one name).
  Handle add(std::string name, Entry entry, std::string_view what) {
    if (Handle h = lookup(name)) {
      Log::once(std::string(what) + " registered twice:" + name,
                std::string(what) + " \"" + name + "\" is registered twice; the first one stays");
      return h;
    }
    if (entries_.size() >= 0xfffe) {
      Log::once(std::string(what) + " registry full", std::string("too many ") + std::string(what) + "s registered");
      return Handle{};
    }
    index_.emplace(name, entries_.size());
    entries_.push_back({std::move(name), std::move(entry)});
    return Handle{static_cast<decltype(Handle::index)>(entries_.size())};
  }

  // None for an empty name (an object that names no content draws or plays nothing) and for an
  // unknown one.
  Handle find(std::string_view name) const { return name.empty() ? Handle{} : lookup(name); }

  // Null for none and for handles this registry never gave out.
  const Entry* get(Handle h) const {
    return h.index > 0 && h.index <= entries_.size() ? &entries_[h.index - 1u].second : nullptr;
  }

  std::string_view name(Handle h) const {
    return h.index > 0 && h.index <= entries_.size() ? std::string_view(entries_[h.index - 1u].first)
                                                     : std::string_view("none");
  }

  // Handles 1..count() are valid.
  int count() const { return static_cast<int>(entries_.size()); }

 private:
  // The renderer and the audio look pictures and clips up by name every frame: by hash, not by
  // comparing every name registered.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };

  Handle lookup(std::string_view name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? Handle{} : Handle{static_cast<decltype(Handle::index)>(it->second + 1)};
  }

  std::vector<std::pair<std::string, Entry>> entries_;
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;  // name -> entries_ index
};

}  // namespace sky
