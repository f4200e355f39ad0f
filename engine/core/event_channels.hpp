#pragma once
// The world's signals, one per event type, made on first use. The game declares its events as
// plain structs and emits and connects through here, so an event of one world never reaches
// the behaviours of another.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/signal.hpp"

namespace sky {

class EventChannels {
 public:
  template <class Event>
  Signal<const Event&>& of() {
    auto& slot = channels_[std::type_index(typeid(Event))];
    if (!slot) slot = std::make_unique<Channel<Event>>();
    return static_cast<Channel<Event>&>(*slot).signal;
  }

 private:
  struct ChannelBase {
    virtual ~ChannelBase() = default;
  };
  template <class Event>
  struct Channel : ChannelBase {
    Signal<const Event&> signal;
  };
  std::unordered_map<std::type_index, std::unique_ptr<ChannelBase>> channels_;
};

}  // namespace sky
