#pragma once
// Three captions in step with a video: each is shown and hidden at fixed times from the start
// (2.5-6 s, 6.1-10.1 s, 10.2-14.2 s).
#include <array>

#include "engine/core/behaviour.hpp"

namespace sky {

class VidTextManager : public Behaviour {
 public:
  static constexpr const char* kClassName = "VidTextManager";
  std::array<GameObject*, 3> texts{};

  static void bind(Binder<VidTextManager>& b);
  void on_start() override;
  void enableTone() { show(0, true); }
  void disableTextone() { show(0, false); }
  void enableTtwo() { show(1, true); }
  void disableTexttwo() { show(1, false); }
  void enableThree() { show(2, true); }
  void disableTexthree() { show(2, false); }

 private:
  void show(size_t index, bool on);
};

}  // namespace sky
