/*
 * Turns SDL events into game input along two routes. Keys and pad buttons pass through on_key() or
 * on_pad() to on_source(), which counts how many inputs hold an action, and then to on_action(),
 * which sets a layer button, queues an app request or hands the action to the router. Mouse and
 * finger events go to the router as canvas points and to the input layer as window points.
 * handle_event() records what is held as events arrive; poll() then turns held stick actions, the
 * pad's sticks and its triggers into axes and presses once a frame.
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
}  // namespace

// The ramp is read from settings_, not from the parameter, which has been moved from by then; this
// relies on settings_ being declared before key_stick_. Pads already plugged in are opened here,
// and the first that opens is the one used.
SdlDesktopInput::SdlDesktopInput(World& world, InputSettings settings, std::filesystem::path file)
    : world_(world),
      settings_(std::move(settings)),
      file_(std::move(file)),
      key_stick_(settings_.key_steer_ramp_seconds) {
  map_inputs();
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) open_controller(i);
}

// Inverts the settings from action -> names to input -> actions, so one key may drive several
// actions. A name SDL does not know is logged and skipped, and the rest still apply.
void SdlDesktopInput::map_inputs() {
  key_actions_.clear();
  pad_actions_.clear();
  for (auto& [action, names] : settings_.keys) {
    for (auto& name : names) {
      const SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
      if (k == SDLK_UNKNOWN) Log::warn("control setting: no key is named \"" + name + "\" (for " + action + ")");
      else key_actions_[k].push_back(action);
    }
  }
  for (auto& [action, names] : settings_.pad) {
    for (auto& name : names) {
      // SDL treats the triggers as axes and has no button of those names, so they are accepted by
      // hand; poll() raises them as presses.
      const bool known = SDL_GameControllerGetButtonFromString(name.c_str()) != SDL_CONTROLLER_BUTTON_INVALID ||
                         name == "lefttrigger" || name == "righttrigger";
      if (!known) Log::warn("control setting: no gamepad button is named \"" + name + "\" (for " + action + ")");
      else pad_actions_[name].push_back(action);
    }
  }
}

bool SdlDesktopInput::apply(const ControlBindings& bindings) {
  // Whatever is held now was held under the old bindings: let go of it all first, so that no
  // action stays held by a key whose release now means something else.
  for (auto& [action, count] : holds_)
    if (count > 0) on_action(action, false);
  // With down_sources_ emptied too, the later release of a key still held is dropped in
  // on_source() instead of reaching its new actions.
  holds_.clear();
  down_sources_.clear();
  settings_.set_bindings(bindings);
  map_inputs();
  // The new bindings are in force whatever this returns; false means only that they could not be
  // written to the file.
  return file_.empty() || settings_.save(file_);
}

void SdlDesktopInput::begin_capture() {
  capturing_ = true;
  captured_.reset();
}

// Also drops a captured press that nobody has taken yet.
void SdlDesktopInput::end_capture() {
  capturing_ = false;
  captured_.reset();
}

std::optional<CapturedInput> SdlDesktopInput::take_captured() { return std::exchange(captured_, std::nullopt); }

// Returns true when the press was used up by a rebind; callers must then stop, so that it does not
// also act in the game. An empty name, which SDL gives for keys it cannot name, is refused and
// capturing goes on.
bool SdlDesktopInput::capture(ControlDevice device, const std::string& name) {
  if (!capturing_ || name.empty()) return false;
  captured_ = CapturedInput{device, name};
  capturing_ = false;  // one press per rebind; the next goes to the game again
  return true;
}

SdlDesktopInput::~SdlDesktopInput() {
  if (pad_) SDL_GameControllerClose(pad_);
}

void SdlDesktopInput::open_controller(int index) {
  // One pad at a time: others are ignored while this one is open, which also makes a second notice
  // of the same pad harmless.
  if (pad_) return;
  pad_ = SDL_GameControllerOpen(index);
  if (pad_) Log::info(std::string("gamepad connected: ") + SDL_GameControllerName(pad_));
}

// Scales each direction on its own: x 400 in a window 800 wide lands at 800 on a canvas 1600 wide.
// A window without area returns the point unscaled rather than dividing by zero.
glm::vec2 SdlDesktopInput::to_canvas(glm::vec2 p, glm::ivec2 window, glm::vec2 canvas) const {
  if (window.x <= 0 || window.y <= 0) return p;
  return {p.x / static_cast<float>(window.x) * canvas.x, p.y / static_cast<float>(window.y) * canvas.y};
}

// The first focused field in the world's object order wins; objects about to be destroyed or
// inactive cannot hold the keyboard.
InputField* SdlDesktopInput::focused_field() const {
  for (auto& o : world_.objects()) {
    if (o->destroy_pending() || !o->active_in_hierarchy()) continue;
    if (auto* f = o->get<InputField>(); f && f->focused && f->is_active_and_enabled()) return f;
  }
  return nullptr;
}

// Any key goes on from a timed screen, bound or not, except the ones that only reach the
// window (full screen, screenshot, ...) and Alt or the system key, held to leave the window.
bool SdlDesktopInput::counts_as_press(int keycode) const {
  switch (keycode) {
    case SDLK_LALT: case SDLK_RALT: case SDLK_LGUI: case SDLK_RGUI: return false;
    default: break;
  }
  auto it = key_actions_.find(keycode);
  if (it == key_actions_.end()) return true;
  // One game action is enough to count: a key bound to fps alone does not, a key bound to fps and
  // dodge does.
  return !std::all_of(it->second.begin(), it->second.end(), [](const std::string& a) { return kAppRequests.count(a) != 0; });
}

// Requests form a set, so several presses before the app asks are answered once.
bool SdlDesktopInput::take(const std::string& request) { return requests_.erase(request) != 0; }

// held_ is updated before any branch returns, because poll() reads the stick actions from it. App
// requests act on the press alone.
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

void SdlDesktopInput::on_source(const std::string& source, const std::vector<std::string>& actions, bool down) {
  // A release whose press went elsewhere (to a rebind, or before the bindings changed) is ignored.
  if (down ? !down_sources_.insert(source).second : !down_sources_.erase(source)) return;
  for (const std::string& action : actions) {
    // With two keys on fire_gun the count runs 1, 2, 1, 0, and on_action() is called just at the
    // first 1 and the final 0, so letting go of one key keeps the gun firing.
    int& count = holds_[action];
    if (down && ++count == 1) on_action(action, true);
    if (!down && count > 0 && --count == 0) on_action(action, false);
  }
}

void SdlDesktopInput::on_pad(const std::string& button, bool down) {
  if (down && capture(ControlDevice::Gamepad, button)) return;
  if (down) world_.input().note_press();
  auto it = pad_actions_.find(button);
  // An unbound button is still recorded as down, with no actions. The prefix keeps pad names apart
  // from keys and lets a disconnect find the pad's own sources.
  on_source("p" + button, it == pad_actions_.end() ? std::vector<std::string>{} : it->second, down);
}

void SdlDesktopInput::on_key(int keycode, bool down, bool repeat, unsigned short mods) {
  if (repeat && down) return;
  // Comes before the Alt+Return shortcut, so that Return can itself be captured for a rebind.
  if (down && capture(ControlDevice::Keyboard, SDL_GetKeyName(keycode))) return;
  if (down && keycode == SDLK_RETURN && (mods & KMOD_ALT)) {
    requests_.insert("fullscreen");
    // The key never enters down_sources_, so its release is ignored and any action bound to Return
    // stays untouched.
    return;
  }
  auto it = key_actions_.find(keycode);
  if (down && counts_as_press(keycode)) world_.input().note_press();
  on_source("k" + std::to_string(keycode), it == key_actions_.end() ? std::vector<std::string>{} : it->second, down);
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
        // Key presses alone stop here. Releases go on to on_key(), so a key held when the field
        // took the focus is still let go.
        break;
      }
      on_key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0, e.key.keysym.mod);
      break;
    case SDL_TEXTINPUT:
      if (InputField* f = focused_field()) f->type(e.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      if (e.type != SDL_MOUSEMOTION && e.button.which == SDL_TOUCH_MOUSEID) break;  // fingers come on their own
      if (e.type == SDL_MOUSEMOTION && e.motion.which == SDL_TOUCH_MOUSEID) break;
      const glm::vec2 p = e.type == SDL_MOUSEMOTION ? glm::vec2(e.motion.x, e.motion.y) : glm::vec2(e.button.x, e.button.y);
      const glm::vec2 c = to_canvas(p, window, canvas);
      // The input layer counts y from the bottom: y 100 in a window 600 high becomes 500. The
      // canvas point c keeps y running down.
      in.set_pointer_position({p.x, static_cast<float>(window.y) - p.y});
      if (e.type == SDL_MOUSEBUTTONDOWN) in.note_press();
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
      // Finger ids start at 100, so they cannot collide with the mouse, which is pointer 0.
      const int id = 100 + static_cast<int>(e.tfinger.fingerId & 0xFFFF);
      std::vector<Touch> touches = in.touches();
      // Fingers lifted in earlier events are dropped before this one is merged, so a reused id
      // starts a fresh entry.
      std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
      auto t = std::find_if(touches.begin(), touches.end(), [&](const Touch& x) { return x.id == id; });
      const glm::vec2 screen{e.tfinger.x * static_cast<float>(window.x), (1 - e.tfinger.y) * static_cast<float>(window.y)};
      const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began : e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
      if (t == touches.end()) touches.push_back({id, screen, phase});
      else *t = {id, screen, phase};
      in.set_touches(std::move(touches));
      if (e.type == SDL_FINGERDOWN) in.note_press();
      if (e.type == SDL_FINGERDOWN) router_.pointer_down(world_, id, c);
      else if (e.type == SDL_FINGERUP) router_.pointer_up(world_, id, c);
      else router_.pointer_move(world_, id, c);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // For this event SDL puts a device index in which; for a removal it is an instance id, hence
      // the lookup below.
      open_controller(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        Log::info("gamepad disconnected");
        // Its buttons can no longer be released: let go of them now.
        for (const std::string& src : std::set<std::string>(down_sources_))
          if (src[0] == 'p') on_pad(src.substr(1), false);
        // The loop above walks a copy because on_pad() erases from down_sources_. Forgetting the
        // triggers lets a pull on the next pad register as a new press.
        triggers_down_.clear();
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
        on_pad(name, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    default:
      break;
  }
}

void SdlDesktopInput::poll(float real_dt) {
  router_.frame(world_);
  InputLayer& in = world_.input();
  const float pitch_sign = settings_.invert_pitch ? -1.0f : 1.0f;
  // Keyboard stick: held keys ease the stick toward their end, released ones let it centre.
  const glm::vec2 target{(held_.count("stick_right") ? 1.0f : 0.0f) - (held_.count("stick_left") ? 1.0f : 0.0f),
                         (held_.count("stick_up") ? 1.0f : 0.0f) - (held_.count("stick_down") ? 1.0f : 0.0f)};
  const glm::vec2 key_stick = key_stick_.update(target, real_dt);
  // Stays true while the stick is still easing back to the centre, not just while a key is down.
  const bool keys_now = target != glm::vec2(0) || !key_stick_.centred();
  // key_stick_active_ allows one more write in the frame the stick comes to rest, so the axes end
  // centred; after that the keyboard leaves them to other sources.
  if (keys_now || key_stick_active_) {
    in.set_axis(input_names::kMouseX, key_stick.x);
    in.set_axis(input_names::kMouseY, key_stick.y * pitch_sign);
  }
  key_stick_active_ = keys_now;

  if (!pad_) return;
  auto axis = [&](SDL_GameControllerAxis a) {
    const float v = static_cast<float>(SDL_GameControllerGetAxis(pad_, a)) / 32767.0f;
    const float dz = settings_.dead_zone;
    // Travel past the dead zone is stretched to start from 0 without a jump: with a zone of 0.15,
    // a raw 0.575 gives (0.575 - 0.15) / 0.85 = 0.5.
    if (std::abs(v) <= dz) return 0.0f;
    return std::copysign((std::abs(v) - dz) / (1 - dz), v);
  };
  // SDL's stick y grows downward; negating it makes up positive, as stick_up is.
  const glm::vec2 stick{axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)};
  const bool pad_now = stick != glm::vec2(0);
  // The keyboard has priority, including while its stick centres. As above, the last frame's flag
  // allows one closing write of zero.
  if (!keys_now && (pad_now || pad_stick_active_)) {
    in.set_axis(input_names::kMouseX, stick.x);
    in.set_axis(input_names::kMouseY, stick.y * pitch_sign);
  }
  pad_stick_active_ = pad_now;
  // Tilt steering from the right stick, as a phone held level reads (0, -1, 0) with gravity.
  in.set_acceleration({axis(SDL_CONTROLLER_AXIS_RIGHTX), -0.3f - axis(SDL_CONTROLLER_AXIS_RIGHTY) * 0.7f, -1});
  // The triggers are buttons to the bindings: pressed past 30 % of their travel.
  for (const auto& [a, name] : {std::pair{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "righttrigger"}, std::pair{SDL_CONTROLLER_AXIS_TRIGGERLEFT, "lefttrigger"}}) {
    // axis() has already taken off the dead zone, so with 0.15 the raw value must pass 0.15 + 0.3
    // * 0.85 = 0.405.
    const bool down = axis(a) > 0.3f;
    // Only changes are passed on, so a trigger held over many frames is one press.
    if (down == static_cast<bool>(triggers_down_.count(name))) continue;
    if (down) triggers_down_.insert(name);
    else triggers_down_.erase(name);
    on_pad(name, down);
  }
}

}  // namespace sky
