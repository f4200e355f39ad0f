#pragma once
#include <utility>

#include "engine/input/control_settings.hpp"

namespace sky {

// Controls kept in memory only: headless runs and tests. Captures come from inject().
class MemoryControlSettings final : public ControlSettings {
 public:
  explicit MemoryControlSettings(ControlBindings defaults = ControlBindings::standard()) : defaults_(defaults), current_(std::move(defaults)) {}
  ControlBindings current() const override { return current_; }
  ControlBindings defaults() const override { return defaults_; }
  bool apply(const ControlBindings& b) override {
    current_ = b;
    ++applied_;
    return true;
  }
  void begin_capture() override { capturing_ = true; }
  void end_capture() override {
    capturing_ = false;
    captured_.reset();
  }
  std::optional<CapturedInput> take_captured() override { return std::exchange(captured_, std::nullopt); }
  // A press while capturing, as a device would report it.
  void inject(CapturedInput in) {
    if (capturing_) captured_ = std::move(in);
  }
  bool capturing() const { return capturing_; }
  int applied() const { return applied_; }

 private:
  ControlBindings defaults_, current_;
  bool capturing_ = false;
  std::optional<CapturedInput> captured_;
  int applied_ = 0;
};

}  // namespace sky
