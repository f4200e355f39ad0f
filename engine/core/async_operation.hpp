#pragma once
// An operation that finishes later (a remote fetch, a review request, a scene load). Its result
// is only read on the main thread after `done()`; workers call `finish` once.
#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace sky {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool done() const { return done_.load(std::memory_order_acquire); }
  // 0..1; scene loads report 0 to 0.9 while loading.
  virtual float progress() const { return done() ? 1.0f : 0.0f; }
  // Empty on success, otherwise a short reason (an error code as text).
  const std::string& error() const { return error_; }
  bool failed() const { return done() && !error_.empty(); }

  void finish(std::string error = {}) {
    error_ = std::move(error);
    done_.store(true, std::memory_order_release);
  }

 private:
  std::atomic<bool> done_{false};
  std::string error_;
};

template <class T>
class AsyncResult : public AsyncOperation {
 public:
  void finish_with(T value) {
    value_ = std::move(value);
    finish();
  }
  const std::optional<T>& value() const { return value_; }

 private:
  std::optional<T> value_;
};

using AsyncHandle = std::shared_ptr<AsyncOperation>;

}  // namespace sky
