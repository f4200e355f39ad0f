#pragma once
// A signal calls every connected slot when it is emitted. Slots run in ascending `order`, ties in
// the order they connected, so a chain of consequences that must happen in a fixed sequence is
// written down where the orders are defined, not left to who happened to subscribe first.
//
// A connection is scoped: destroying or resetting the `Connection` takes the slot out, and a
// connection may outlive its signal. Slots may connect or disconnect others (or themselves)
// while the signal is being emitted: a slot taken out is not called any more, a slot added
// during an emission hears the next one.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace sky {

namespace signal_detail {
// What a connection needs to take its slot out again, whatever the slot's arguments.
struct SlotOwner {
  virtual ~SlotOwner() = default;
  virtual void disconnect(uint64_t id) = 0;
};
}  // namespace signal_detail

class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<signal_detail::SlotOwner> owner, uint64_t id) : owner_(std::move(owner)), id_(id) {}
  Connection(Connection&& o) noexcept : owner_(std::move(o.owner_)), id_(std::exchange(o.id_, 0)) {}
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      reset();
      owner_ = std::move(o.owner_);
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { reset(); }

  void reset() {
    if (auto owner = owner_.lock()) owner->disconnect(id_);
    owner_.reset();
    id_ = 0;
  }
  // Connected to a signal that still exists.
  bool connected() const { return id_ != 0 && !owner_.expired(); }

 private:
  std::weak_ptr<signal_detail::SlotOwner> owner_;
  uint64_t id_ = 0;
};

template <class... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;

  Signal() : slots_(std::make_shared<Slots>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  [[nodiscard]] Connection connect(Slot slot, int order = 0) {
    Slots& s = *slots_;
    const uint64_t id = ++s.next_id;
    Entry e{id, order, std::make_shared<Slot>(std::move(slot))};
    // After every entry of the same or a lower order: ties keep their connection order.
    auto at = std::upper_bound(s.entries.begin(), s.entries.end(), order,
                               [](int o, const Entry& x) { return o < x.order; });
    s.entries.insert(at, std::move(e));
    return Connection(slots_, id);
  }

  void emit(Args... args) const {
    // A snapshot of the slots connected now; each is checked again just before its call.
    std::vector<std::pair<uint64_t, std::shared_ptr<Slot>>> now;
    now.reserve(slots_->entries.size());
    for (const Entry& e : slots_->entries) now.emplace_back(e.id, e.slot);
    for (auto& [id, slot] : now)
      if (slots_->contains(id)) (*slot)(args...);
  }

  size_t slot_count() const { return slots_->entries.size(); }

 private:
  struct Entry {
    uint64_t id;
    int order;
    std::shared_ptr<Slot> slot;
  };
  struct Slots : signal_detail::SlotOwner {
    std::vector<Entry> entries;
    uint64_t next_id = 0;
    bool contains(uint64_t id) const {
      return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    }
    void disconnect(uint64_t id) override {
      std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
  };
  std::shared_ptr<Slots> slots_;
};

}  // namespace sky
