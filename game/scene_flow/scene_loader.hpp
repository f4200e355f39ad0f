#pragma once
// A general loader with a progress bar: loads `sceneName_s` in the background and lets it
// replace the current scenes once the read is done and at least `waitTimeToLoad` seconds have
// passed. The bar and the percentage follow elapsed time, not the read, so they always take
// `waitTimeToLoad` to reach 100%; with `autoLoadNextSceneOnComplete` clear it then waits for
// `TapToContinue`.
#include <memory>
#include <string>

#include "engine/core/behaviour.hpp"

namespace sky {

class SceneLoad;
class Slider;
class Text;

class SceneLoader : public Behaviour {
 public:
  static constexpr const char* kClassName = "SceneLoader";
  static bool FirstOpen;  // set on first use; nothing reads it

  std::string sceneName_s;
  Slider* loadingBar_I = nullptr;
  Text* loadingVal = nullptr;
  bool executeInStart = false;
  bool autoLoadNextSceneOnComplete = false;
  float waitTimeToLoad = 5;
  float sceneLoaderEnabledTime = 0;

  static void bind(Binder<SceneLoader>& b);
  void LoadScene();
  void LoadScene(std::string sceneName);
  void TapToContinue();

  void on_created() override;
  void on_enable() override;
  void on_start() override;
  void on_update() override;

 private:
  Routine Load();
};

}  // namespace sky
