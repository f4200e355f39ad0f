#pragma once
// The settings' DISPLAY panel: windowed or fullscreen, the size from those the display offers,
// vsync, a frame-rate cap and the frame-rate readout. Each change acts at once and is kept in
// the store, from which the window starts next time.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class Text;
class DisplayControl;

class DisplaySettingsPanel : public Behaviour {
 public:
  static constexpr const char* kClassName = "DisplaySettingsPanel";
  // The caps offered in turn: the display's own rate (-1), then per second, then none (0).
  static constexpr int kFrameCaps[] = {-1, 30, 60, 120, 144, 240, 0};

  Ref<Text> modeText, sizeText, vsyncText, capText, fpsText;

  static void bind(Binder<DisplaySettingsPanel>& b);

  void set_fullscreen(int on);
  void step_size(int direction);
  void toggle_vsync();
  void step_frame_cap(int direction);
  void toggle_fps_readout();

  void on_enable() override;

 private:
  DisplayControl* display() const;
  void refresh();
  void load_sizes();
  // The size the window is at, or stored for the next start, as an index into sizes_.
  size_t chosen_size() const;

  std::vector<glm::ivec2> sizes_;
  size_t size_index_ = 0;
};

}  // namespace sky
