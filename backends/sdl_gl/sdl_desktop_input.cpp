/*
 * Translates SDL events and gamepad state into the world's InputLayer and into presses on the UI.
 * In handle_event(), keys and pad buttons become action names and meet in on_action(), while mouse
 * and fingers go to the pointer router in canvas coordinates. poll() does what has to be sampled
 * or eased each frame: the keyboard stick and the pad's sticks and triggers. Both share held_, the
 * set of actions now down, and the caller collects app requests with take().
 */
#include "backends/sdl_gl/sdl_desktop_input.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_names.hpp"
#include "engine/ui/input_field.hpp"

namespace sky {
namespace {
// Actions that hold a button of the touch-control layer.
const std::map<std::string, std::string> kLayerButtons = {
    {"fire_gun", input_names::kFire4}, {"fire_missile", input_names::kFire1}, {"dodge", input_names::kRoll}};
// Actions the app handles itself.
const std::set<std::string> kAppRequests = {"fullscreen", "screenshot", "fps", "quality"};
constexpr float kKeyStickRate = 5.0f;  // how fast a held key moves the stick to its end, per second
}  // namespace

SdlDesktopInput::SdlDesktopInput(World& world, InputSettings settings) : world_(world), settings_(std::move(settings)) {
  for (auto& [action, names] : settings_.keys) {
    for (auto& name : names) {
      // Names become keycodes once, here. An unknown name is reported and skipped, and the
      // action's other keys still work; one key may carry several actions.
      const SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
      if (k == SDLK_UNKNOWN) Log::warn("control setting: no key is named \"" + name + "\" (for " + action + ")");
      else key_actions_[k].push_back(action);
    }
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) open_controller(i);
}

SdlDesktopInput::~SdlDesktopInput() {
  if (pad_) SDL_GameControllerClose(pad_);
}

void SdlDesktopInput::open_controller(int index) {
  // One gamepad at a time: the first one opened stays, and others are ignored while it is
  // connected.
  if (pad_) return;
  pad_ = SDL_GameControllerOpen(index);
  if (pad_) Log::info(std::string("gamepad connected: ") + SDL_GameControllerName(pad_));
}

// Scales each axis on its own: x 640 in a window 1280 wide becomes 960 on a canvas 1920 wide. An
// empty window returns the point unscaled instead of dividing by zero.
glm::vec2 SdlDesktopInput::to_canvas(glm::vec2 p, glm::ivec2 window, glm::vec2 canvas) const {
  if (window.x <= 0 || window.y <= 0) return p;
  return {p.x / static_cast<float>(window.x) * canvas.x, p.y / static_cast<float>(window.y) * canvas.y};
}

// Searches the world anew on each call and takes the first match, so no pointer to a field is kept
// that could outlive its object.
InputField* SdlDesktopInput::focused_field() const {
  for (auto& o : world_.objects()) {
    if (o->destroy_pending() || !o->active_in_hierarchy()) continue;
    if (auto* f = o->get<InputField>(); f && f->focused && f->is_active_and_enabled()) return f;
  }
  return nullptr;
}

// Reading erases: a raised request gives true once, and repeated presses before that count as one.
bool SdlDesktopInput::take(const std::string& request) { return requests_.erase(request) != 0; }

// Sorts an action by who handles it: a touch-layer button, the app, the stick, or the router for
// the rest. held_ is updated before any of the returns because poll() reads the stick and fire
// actions from it.
void SdlDesktopInput::on_action(const std::string& action, bool down) {
  if (down) held_.insert(action);
  else held_.erase(action);
  if (auto it = kLayerButtons.find(action); it != kLayerButtons.end()) {
    world_.input().set_button(it->second, down);
    return;
  }
  if (kAppRequests.count(action)) {
    if (down) requests_.insert(action);
    return;
  }
  if (action.rfind("stick_", 0) == 0) return;  // read every frame in update()
  router_.action(world_, action, down);
}

void SdlDesktopInput::on_key(int keycode, bool down, bool repeat, unsigned short mods) {
  // Tested before the key map, so Alt+Enter does not also trigger whatever Enter is bound to.
  if (down && keycode == SDLK_RETURN && (mods & KMOD_ALT)) {
    requests_.insert("fullscreen");
    return;
  }
  auto it = key_actions_.find(keycode);
  if (it == key_actions_.end() || (repeat && down)) return;
  for (const std::string& action : it->second) on_action(action, down);
}

void SdlDesktopInput::handle_event(const SDL_Event& e, glm::ivec2 window, glm::vec2 canvas) {
  InputLayer& in = world_.input();
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // While a text field has the focus, keys edit it instead of flying.
      if (InputField* f = focused_field(); f && e.type == SDL_KEYDOWN) {
        if (e.key.keysym.sym == SDLK_BACKSPACE) f->backspace();
        else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) f->submit();
        else if (e.key.keysym.sym == SDLK_ESCAPE) f->focused = false;
        // Key presses stop here whether or not they edited anything, but releases go on to
        // on_key(): a key already down when the field got the focus must still leave held_.
        break;
      }
      on_key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0, e.key.keysym.mod);
      break;
    case SDL_TEXTINPUT:
      // SDL delivers typed text apart from keycodes, with layout and Shift applied, which is why
      // only the editing keys are handled above.
      if (InputField* f = focused_field()) f->type(e.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      if (e.type != SDL_MOUSEMOTION && e.button.which == SDL_TOUCH_MOUSEID) break;  // fingers come on their own
      if (e.type == SDL_MOUSEMOTION && e.motion.which == SDL_TOUCH_MOUSEID) break;
      const glm::vec2 p = e.type == SDL_MOUSEMOTION ? glm::vec2(e.motion.x, e.motion.y) : glm::vec2(e.button.x, e.button.y);
      const glm::vec2 c = to_canvas(p, window, canvas);
      // The layer's pointer counts y upward from the bottom in window units: y 20 in a window 720
      // high becomes 700. The router gets canvas units with y still downward.
      in.set_pointer_position({p.x, static_cast<float>(window.y) - p.y});
      if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        in.set_pointer_down(true);
        router_.pointer_down(world_, 0, c);
      } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
        in.set_pointer_down(false);
        router_.pointer_up(world_, 0, c);
      } else if (e.type == SDL_MOUSEMOTION) {
        router_.pointer_move(world_, 0, c);
      }
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      const glm::vec2 c{e.tfinger.x * canvas.x, e.tfinger.y * canvas.y};
      // Ids from 100 up keep fingers apart from the mouse, which is pointer 0.
      const int id = 100 + static_cast<int>(e.tfinger.fingerId & 0xFFFF);
      std::vector<Touch> touches = in.touches();
      // Touches that ended at an earlier event are dropped before the lookup, so a new contact
      // with the same id gets its own entry.
      std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
      auto t = std::find_if(touches.begin(), touches.end(), [&](const Touch& x) { return x.id == id; });
      // Finger positions arrive as 0 to 1 with y downward, so y is flipped for the layer.
      const glm::vec2 screen{e.tfinger.x * static_cast<float>(window.x), (1 - e.tfinger.y) * static_cast<float>(window.y)};
      const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began : e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
      if (t == touches.end()) touches.push_back({id, screen, phase});
      else *t = {id, screen, phase};
      in.set_touches(std::move(touches));
      if (e.type == SDL_FINGERDOWN) router_.pointer_down(world_, id, c);
      else if (e.type == SDL_FINGERUP) router_.pointer_up(world_, id, c);
      else router_.pointer_move(world_, id, c);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      open_controller(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // A removal event carries the joystick's instance id, whereas the added event above carries
      // a device index, so the open pad has to be asked for its instance id.
      if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        Log::info("gamepad disconnected");
        for (const char* a : {"fire_gun", "fire_missile", "dodge"}) on_action(a, false);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // Each button flies and, in the menus, navigates: A presses, B goes back, the pad moves.
      static const std::map<int, std::vector<std::string>> kPad = {
          {SDL_CONTROLLER_BUTTON_A, {"fire_missile", "ui_press"}},
          {SDL_CONTROLLER_BUTTON_B, {"dodge", "back"}},
          {SDL_CONTROLLER_BUTTON_X, {"camera"}},
          {SDL_CONTROLLER_BUTTON_Y, {"camera"}},
          {SDL_CONTROLLER_BUTTON_START, {"pause"}},
          {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {"throttle_up"}},
          {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {"throttle_down"}},
          {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {"ui_left"}},
          {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {"ui_right"}},
          {SDL_CONTROLLER_BUTTON_DPAD_UP, {"ui_up"}},
          {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {"ui_down"}}};
      // Names such as ui_press are in neither table of on_action() and so reach the router.
      // Buttons missing from kPad do nothing.
      if (auto it = kPad.find(e.cbutton.button); it != kPad.end())
        for (const std::string& action : it->second) on_action(action, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    default:
      break;
  }
}

void SdlDesktopInput::poll(float real_dt) {
  InputLayer& in = world_.input();
  const float pitch_sign = settings_.invert_pitch ? -1.0f : 1.0f;
  // Keyboard stick: held keys move the stick toward their end, released ones let it centre.
  const glm::vec2 target{(held_.count("stick_right") ? 1.0f : 0.0f) - (held_.count("stick_left") ? 1.0f : 0.0f),
                         (held_.count("stick_up") ? 1.0f : 0.0f) - (held_.count("stick_down") ? 1.0f : 0.0f)};
  // At 60 frames a second a step is 5/60, about 0.083, so centre to end takes 12 frames or 0.2 s.
  // The clamp lets the last step land on the target itself, which the comparison with zero below
  // relies on.
  const float step = kKeyStickRate * real_dt;
  for (int i = 0; i < 2; ++i) {
    const float d = target[i] - key_stick_[i];
    key_stick_[i] += std::clamp(d, -step, step);
  }
  const bool keys_now = target != glm::vec2(0) || key_stick_ != glm::vec2(0);
  // The frame in which the stick reaches the centre still writes its zero; after that the axes are
  // left alone, so that another source can drive them.
  if (keys_now || key_stick_active_) {
    in.set_axis(input_names::kMouseX, key_stick_.x);
    in.set_axis(input_names::kMouseY, key_stick_.y * pitch_sign);
  }
  key_stick_active_ = keys_now;

  if (!pad_) return;
  auto axis = [&](SDL_GameControllerAxis a) {
    const float v = static_cast<float>(SDL_GameControllerGetAxis(pad_, a)) / 32767.0f;
    const float dz = settings_.dead_zone;
    if (std::abs(v) <= dz) return 0.0f;
    // Rescales what lies beyond the dead zone so the output starts from 0 without a jump: with a
    // zone of 0.15, a reading of 0.575 gives 0.425 / 0.85 = 0.5.
    return std::copysign((std::abs(v) - dz) / (1 - dz), v);
  };
  const glm::vec2 stick{axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)};
  const bool pad_now = stick != glm::vec2(0);
  // The keyboard wins while its stick is in use; otherwise the pad also writes one closing zero
  // when it centres.
  if (!keys_now && (pad_now || pad_stick_active_)) {
    in.set_axis(input_names::kMouseX, stick.x);
    in.set_axis(input_names::kMouseY, stick.y * pitch_sign);
  }
  pad_stick_active_ = pad_now;
  // Tilt steering from the right stick, as a phone held level reads (0, -1, 0) with gravity.
  in.set_acceleration({axis(SDL_CONTROLLER_AXIS_RIGHTX), -0.3f - axis(SDL_CONTROLLER_AXIS_RIGHTY) * 0.7f, -1});
  // The dead zone comes off first: at 0.15, the trigger counts as pulled beyond about 0.405 of its
  // travel.
  const bool gun = axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 0.3f;
  const bool missile = axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 0.3f;
  // pad_gun in held_ remembers the trigger's last state, so the button is written only on a
  // change. Letting go of the trigger keeps it down while fire_gun is still held.
  if (gun != static_cast<bool>(held_.count("pad_gun"))) {
    if (gun) held_.insert("pad_gun");
    else held_.erase("pad_gun");
    in.set_button(input_names::kFire4, gun || held_.count("fire_gun"));
  }
  if (missile != static_cast<bool>(held_.count("pad_missile"))) {
    if (missile) held_.insert("pad_missile");
    else held_.erase("pad_missile");
    in.set_button(input_names::kFire1, missile || held_.count("fire_missile"));
  }
}

}  // namespace sky
