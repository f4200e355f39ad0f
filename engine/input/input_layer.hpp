#pragma once
// The touch-control layer as the game sees it: named axes ("Mouse X", "Mouse Y", "Horizontal"),
// named buttons ("Fire1", "Fire4", "Roll") with held / went down / went up this frame, the
// pointer, touches and the accelerometer. Devices or a scenario script feed it between frames.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace sky {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  glm::vec2 position{0};
  TouchPhase phase = TouchPhase::Began;
};

class InputLayer {
 public:
  float get_axis(const std::string& name) const;
  // Held now, or went down this frame (so a press released before the frame still counts once).
  bool get_button(const std::string& name) const;
  bool get_button_down(const std::string& name) const;
  bool get_button_up(const std::string& name) const;

  void set_axis(const std::string& name, float value) { axes_[name] = value; }
  // Press or release; the edge shows in the frame that starts next.
  void set_button(const std::string& name, bool held);

  glm::vec2 pointer_position() const { return pointer_; }
  void set_pointer_position(glm::vec2 p) { pointer_ = p; }
  bool pointer_down() const { return pointer_down_; }
  void set_pointer_down(bool d) { pointer_down_ = d; }

  const std::vector<Touch>& touches() const { return touches_; }
  int touch_count() const { return static_cast<int>(touches_.size()); }
  void set_touches(std::vector<Touch> t) { touches_ = std::move(t); }

  // Every press of a key, mouse button, touch or gamepad button so far, counted the moment a
  // device reports it (before the press reaches any button), so a wait that began with a press
  // can tell that press from the next one.
  uint64_t presses() const { return presses_; }
  void note_press() { ++presses_; }

  glm::vec3 acceleration() const { return acceleration_; }
  void set_acceleration(glm::vec3 a) { acceleration_ = a; }

  // Called by the world at the start of every frame: edges recorded since the last frame
  // become this frame's "down" and "up".
  void begin_frame();

 private:
  struct ButtonState {
    bool held = false;
    bool pending_down = false, pending_up = false;
    bool down = false, up = false;
  };
  std::map<std::string, float> axes_;
  std::map<std::string, ButtonState> buttons_;
  glm::vec2 pointer_{0};
  bool pointer_down_ = false;
  std::vector<Touch> touches_;
  glm::vec3 acceleration_{0, -1, 0};
  uint64_t presses_ = 0;
};

}  // namespace sky
