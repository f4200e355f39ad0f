#pragma once
// Clears the picture of the video on its object each time the object is shown or hidden, so no
// stale frame of an earlier playback flashes up when the video is shown again.
#include "engine/core/behaviour.hpp"

namespace sky {

class MANAGEfRAME : public Behaviour {
 public:
  static constexpr const char* kClassName = "MANAGEfRAME";

  static void bind(Binder<MANAGEfRAME>& b);
  void on_enable() override { release(); }
  void on_disable() override { release(); }

 private:
  void release();
};

}  // namespace sky
