#pragma once
// Loads a scene by name from a button (a single load, replacing what is loaded).
#include <string>

#include "engine/core/behaviour.hpp"

namespace sky {

class OpenSceneManager : public Behaviour {
 public:
  static constexpr const char* kClassName = "OpenSceneManager";

  static void bind(Binder<OpenSceneManager>& b);
  void OpenScene(std::string name);
};

}  // namespace sky
