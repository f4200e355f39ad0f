#pragma once
// An asynchronous scene load: progress runs from 0 to 0.9 while loading, activation waits until
// it is allowed, then the scene is built at the end of a frame and the load reports done.
#include <string>

#include "engine/core/async_operation.hpp"

namespace sky {

class SceneLoad : public AsyncOperation {
 public:
  SceneLoad(std::string name, bool additive) : name_(std::move(name)), additive_(additive) {}
  float progress() const override { return done() ? 1.0f : loaded_ * 0.9f; }
  bool allow_scene_activation = true;
  const std::string& scene_name() const { return name_; }
  bool additive() const { return additive_; }

 private:
  friend class SceneManager;
  std::string name_;
  bool additive_;
  float loaded_ = 0;  // 0..1 of the simulated read
};

}  // namespace sky
